// Every variant has a message or a detailed message: no wildcard there.

// input:
enum E {
    #[vexil(message = "a")]
    A,
    #[vexil(message = "b")]
    B(u8, u8),
    #[vexil(detailed_message = "only detailed")]
    C,
}

// expands to:
#[automatically_derived]
impl ::vexil::EnumMessage for E {
    fn get_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &E::A => ::core::option::Option::Some("a"),
            &E::B(..) => ::core::option::Option::Some("b"),
            _ => ::core::option::Option::None
        }
    }
    fn get_detailed_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &E::A => ::core::option::Option::Some("a"),
            &E::B(..) => ::core::option::Option::Some("b"),
            &E::C => ::core::option::Option::Some("only detailed")
        }
    }
    fn get_documentation(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            _ => ::core::option::Option::None
        }
    }
    fn get_serializations(&self) -> &'static [&'static ::core::primitive::str] {
        match self {
            &E::A => &["A"],
            &E::B(..) => &["B"],
            &E::C => &["C"]
        }
    }
}
