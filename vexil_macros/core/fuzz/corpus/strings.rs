#[vexil(serialize_all = "snake_case", prefix = "p_", ascii_case_insensitive)]
enum Colour {
    #[vexil(serialize = "r", serialize = "red", to_string = "Red!")]
    Red,
    #[vexil(default)]
    Other(String),
    #[vexil(to_string = "rgb({r}, {g:>3}, {{b}})")]
    Rgb { r: u8, g: u8, b: u8 },
    #[vexil(disabled)]
    Hidden,
}
