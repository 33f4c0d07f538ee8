// input:
enum E {
    Empty {},
}

// expands to:
#[allow(clippy::use_self)]
impl E {
    #[doc = "Try to create [Self] from the raw representation"]
    fn from_repr(discriminant: ::core::primitive::usize) -> ::core::option::Option<E> {
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_0: ::core::primitive::usize = 0;
        match discriminant {
            __vexil_v if __vexil_v == __vexil_discriminant_0 => ::core::option::Option::Some(E::Empty {}),
            _ => ::core::option::Option::None
        }
    }
}
