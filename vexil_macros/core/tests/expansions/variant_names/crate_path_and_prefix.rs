mod rt {
    pub use ::vexil::VariantNames;
}

// input:
#[vexil(prefix = "p.", crate = "rt")]
enum E<T: Copy> {
    A(T),
}

// expands to:
#[automatically_derived]
impl<T: Copy> rt::VariantNames for E<T> {
    const VARIANTS: &'static [&'static ::core::primitive::str] = &["p.A"];
}
