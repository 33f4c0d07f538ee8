// input:
#[vexil(prefix = "/")]
enum Color {
    Red,
    Blue(usize),
    Green {
        range: usize,
    },
    #[vexil(to_string = "saturation is {sat}")]
    Purple {
        sat: usize,
    },
    #[vexil(serialize = "b", serialize = "yellow", default)]
    Yellow(String),
}

// expands to:
#[automatically_derived]
impl ::core::convert::AsRef<::core::primitive::str> for Color {
    fn as_ref(&self) -> &::core::primitive::str {
        match *self {
            Color::Red => "/Red",
            Color::Blue(..) => "/Blue",
            Color::Green { .. } => "/Green",
            Color::Purple { .. } => "/saturation is {sat}",
            Color::Yellow(..) => "/yellow"
        }
    }
}
