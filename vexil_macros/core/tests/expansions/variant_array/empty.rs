// input:
enum E {}

// expands to:
#[automatically_derived]
impl ::vexil::VariantArray for E {
    const VARIANTS: &'static [Self] = &[];
}
