#![allow(unused_parens)]

// An implicit value follows the previous constant, explicit or not;
// an explicit one is copied as written, and a name in it is the
// user's, whatever it is called.

const X_DISCRIMINANT: i16 = 6;

// input:
#[repr(i16)]
enum Number {
    One = 1,
    Two,
    Ten = (5 * 2),
    Eleven,
    Neg = -1,
    Named = X_DISCRIMINANT,
}

// expands to:
#[allow(clippy::use_self)]
impl Number {
    #[doc = "Try to create [Self] from the raw representation"]
    const fn from_repr(discriminant: ::core::primitive::i16) -> ::core::option::Option<Number> {
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_0: ::core::primitive::i16 = 1;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_1: ::core::primitive::i16 = __vexil_discriminant_0 + 1;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_2: ::core::primitive::i16 = (5 * 2);
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_3: ::core::primitive::i16 = __vexil_discriminant_2 + 1;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_4: ::core::primitive::i16 = -1;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_5: ::core::primitive::i16 = X_DISCRIMINANT;
        match discriminant {
            __vexil_v if __vexil_v == __vexil_discriminant_0 => ::core::option::Option::Some(Number::One),
            __vexil_v if __vexil_v == __vexil_discriminant_1 => ::core::option::Option::Some(Number::Two),
            __vexil_v if __vexil_v == __vexil_discriminant_2 => ::core::option::Option::Some(Number::Ten),
            __vexil_v if __vexil_v == __vexil_discriminant_3 => ::core::option::Option::Some(Number::Eleven),
            __vexil_v if __vexil_v == __vexil_discriminant_4 => ::core::option::Option::Some(Number::Neg),
            __vexil_v if __vexil_v == __vexil_discriminant_5 => ::core::option::Option::Some(Number::Named),
            _ => ::core::option::Option::None
        }
    }
}
