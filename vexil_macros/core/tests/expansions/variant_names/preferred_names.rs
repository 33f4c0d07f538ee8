// input:
#[vexil(serialize_all = "kebab-case")]
enum Color {
    Red,
    #[vexil(serialize = "b", serialize = "blue")]
    Blue(u8),
    #[vexil(to_string = "Yellow!", disabled)]
    Yellow,
    RebeccaPurple {
        x: u8,
    },
}

// expands to:
#[automatically_derived]
impl ::vexil::VariantNames for Color {
    const VARIANTS: &'static [&'static ::core::primitive::str] =
        &["red", "blue", "Yellow!", "rebecca-purple"];
}
