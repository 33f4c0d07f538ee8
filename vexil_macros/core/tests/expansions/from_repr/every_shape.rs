// input:
enum Color {
    Red,
    Green { range: usize },
    Blue(usize),
    Yellow,
}

// expands to:
#[allow(clippy::use_self)]
impl Color {
    #[doc = "Try to create [Self] from the raw representation"]
    fn from_repr(discriminant: ::core::primitive::usize) -> ::core::option::Option<Color> {
        fn needs_default_or_disabled<T: ::core::default::Default>() -> T {
            ::core::default::Default::default()
        }
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_0: ::core::primitive::usize = 0;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_1: ::core::primitive::usize = __vexil_discriminant_0 + 1;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_2: ::core::primitive::usize = __vexil_discriminant_1 + 1;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_3: ::core::primitive::usize = __vexil_discriminant_2 + 1;
        match discriminant {
            __vexil_v if __vexil_v == __vexil_discriminant_0 => ::core::option::Option::Some(Color::Red),
            __vexil_v if __vexil_v == __vexil_discriminant_1 => ::core::option::Option::Some(Color::Green {
                range: needs_default_or_disabled::<usize>()
            }),
            __vexil_v if __vexil_v == __vexil_discriminant_2 => ::core::option::Option::Some(Color::Blue(needs_default_or_disabled::<usize>())),
            __vexil_v if __vexil_v == __vexil_discriminant_3 => ::core::option::Option::Some(Color::Yellow),
            _ => ::core::option::Option::None
        }
    }
}
