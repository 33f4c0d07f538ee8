// input:
enum E {}

// expands to:
#[automatically_derived]
impl ::vexil::VariantNames for E {
    const VARIANTS: &'static [&'static ::core::primitive::str] = &[];
}
