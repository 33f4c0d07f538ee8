#![allow(non_camel_case_types)]

// input:
enum K {
    r#match,
    r#type = 4,
}

// expands to:
#[allow(clippy::use_self)]
impl K {
    #[doc = "Try to create [Self] from the raw representation"]
    const fn from_repr(discriminant: ::core::primitive::usize) -> ::core::option::Option<K> {
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_0: ::core::primitive::usize = 0;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_1: ::core::primitive::usize = 4;
        match discriminant {
            __vexil_v if __vexil_v == __vexil_discriminant_0 => ::core::option::Option::Some(K::r#match),
            __vexil_v if __vexil_v == __vexil_discriminant_1 => ::core::option::Option::Some(K::r#type),
            _ => ::core::option::Option::None
        }
    }
}
