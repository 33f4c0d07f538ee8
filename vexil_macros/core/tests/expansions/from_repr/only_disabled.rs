// input:
pub(crate) enum E {
    #[vexil(disabled)]
    A,
    #[vexil(disabled)]
    B,
}

// expands to:
#[allow(clippy::use_self)]
impl E {
    #[doc = "Try to create [Self] from the raw representation"]
    pub(crate) const fn from_repr(
        discriminant: ::core::primitive::usize
    ) -> ::core::option::Option<E> {
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_0: ::core::primitive::usize = 0;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_1: ::core::primitive::usize = __vexil_discriminant_0 + 1;
        match discriminant {
            _ => ::core::option::Option::None
        }
    }
}
