// Empty field lists are data too.

// input:
enum E {
    A,
    Empty(),
}

// expands to:
#[allow(clippy::use_self)]
impl E {
    #[doc = "Try to create [Self] from the raw representation"]
    fn from_repr(discriminant: ::core::primitive::usize) -> ::core::option::Option<E> {
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_0: ::core::primitive::usize = 0;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_1: ::core::primitive::usize = __vexil_discriminant_0 + 1;
        match discriminant {
            __vexil_v if __vexil_v == __vexil_discriminant_0 => ::core::option::Option::Some(E::A),
            __vexil_v if __vexil_v == __vexil_discriminant_1 => ::core::option::Option::Some(E::Empty()),
            _ => ::core::option::Option::None
        }
    }
}
