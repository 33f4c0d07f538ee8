// A disabled variant still serializes, but leaves the documentation short.

// input:
#[vexil(serialize_all = "snake_case")]
enum E {
    /// kept
    #[vexil(message = "RedGreen stays", detailed_message = "d")]
    RedGreen,
    /// ignored
    #[vexil(disabled, message = "ignored", to_string = "x", serialize = "a")]
    Gone,
}

// expands to:
#[automatically_derived]
impl ::vexil::EnumMessage for E {
    fn get_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &E::RedGreen => ::core::option::Option::Some("RedGreen stays"),
            _ => ::core::option::Option::None
        }
    }
    fn get_detailed_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &E::RedGreen => ::core::option::Option::Some("d"),
            _ => ::core::option::Option::None
        }
    }
    fn get_documentation(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &E::RedGreen => ::core::option::Option::Some("kept"),
            _ => ::core::option::Option::None
        }
    }
    fn get_serializations(&self) -> &'static [&'static ::core::primitive::str] {
        match self {
            &E::RedGreen => &["red_green"],
            &E::Gone => &["a", "x"]
        }
    }
}
