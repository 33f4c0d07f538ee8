// input:
#[vexil(serialize_all = "snake_case", prefix = "p:")]
enum E {
    #[vexil(to_string = "purple with {sat} saturation")]
    Purple {
        sat: usize,
        other: u8,
    },
    #[vexil(to_string = "tuple {sat}")]
    Tuple(usize),
    #[vexil(to_string = "{{sat}}")]
    Escaped {
        sat: usize,
    },
    RedGreen,
    #[vexil(default)]
    Other(String),
    #[vexil(default, to_string = "other")]
    Named(String),
    #[vexil(disabled)]
    Gone,
}

// expands to:
#[automatically_derived]
impl ::core::fmt::Display for E {
    fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter) -> ::core::result::Result<(), ::core::fmt::Error> {
        let __vexil_text: &::core::primitive::str = match *self {
            #[allow(unused_variables)]
            E::Purple { ref sat, ref other } => return ::vexil::__private::pad_args(__vexil_f, ::core::format_args!("p:purple with {sat} saturation", sat = sat)),
            E::Tuple(..) => "p:tuple {sat}",
            E::Escaped { ref sat } => "p:{{sat}}",
            E::RedGreen => "p:red_green",
            E::Other(ref __vexil_value) => return ::core::fmt::Display::fmt(__vexil_value, __vexil_f),
            E::Named(..) => "p:other",
            _ => ::core::panic!("fmt() called on disabled variant.")
        };
        ::core::fmt::Formatter::pad(__vexil_f, __vexil_text)
    }
}
