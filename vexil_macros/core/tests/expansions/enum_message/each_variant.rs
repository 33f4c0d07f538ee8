// input:
enum Color {
    /// Danger color.
    #[vexil(message = "Red", detailed_message = "This is very red")]
    Red,
    #[vexil(message = "Simply Green")]
    Green { range: usize },
    #[vexil(serialize = "b", serialize = "blue")]
    Blue(usize),
}

// expands to:
#[automatically_derived]
impl ::vexil::EnumMessage for Color {
    fn get_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &Color::Red => ::core::option::Option::Some("Red"),
            &Color::Green { .. } => ::core::option::Option::Some("Simply Green"),
            _ => ::core::option::Option::None
        }
    }
    fn get_detailed_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &Color::Red => ::core::option::Option::Some("This is very red"),
            &Color::Green { .. } => ::core::option::Option::Some("Simply Green"),
            _ => ::core::option::Option::None
        }
    }
    fn get_documentation(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &Color::Red => ::core::option::Option::Some("Danger color."),
            _ => ::core::option::Option::None
        }
    }
    fn get_serializations(&self) -> &'static [&'static ::core::primitive::str] {
        match self {
            &Color::Red => &["Red"],
            &Color::Green { .. } => &["Green"],
            &Color::Blue(..) => &["b", "blue"]
        }
    }
}
