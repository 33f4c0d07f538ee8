// The mistakes users make most, one per enum: each gives its one error, at
// its token, with the near name where there is one.
use vexil::{Display, EnumCount, EnumString};

// A misspelt key.
#[derive(EnumString)]
#[vexil(serialise_all = "snake_case")]
enum MisspeltKey {
    A,
}

// An unknown case style.
#[derive(EnumString)]
#[vexil(serialize_all = "snakecase")]
enum UnknownStyle {
    A,
}

// A variant's key on the enum.
#[derive(EnumString)]
#[vexil(to_string = "a")]
enum VariantKeyOnTheEnum {
    A,
}

// The enum's key on a variant.
#[derive(EnumString)]
enum EnumKeyOnAVariant {
    #[vexil(serialize_all = "snake_case")]
    A,
}

// A misspelt variant key.
#[derive(Display)]
enum MisspeltVariantKey {
    #[vexil(to_sting = "a")]
    A,
}

// A key given twice.
#[derive(Display)]
enum RepeatedKey {
    #[vexil(to_string = "a", to_string = "b")]
    A,
}

// `default` on a unit variant.
#[derive(EnumString)]
enum DefaultOnAUnitVariant {
    #[vexil(default)]
    Other,
}

// Two defaults.
#[derive(EnumString)]
enum TwoDefaults {
    #[vexil(default)]
    First(String),
    #[vexil(default)]
    Second(String),
}

// A `default_with` function of the wrong type.
#[derive(EnumString)]
enum DefaultWithOfTheWrongType {
    Sized {
        #[vexil(default_with = "two")]
        size: u8,
    },
}

fn two() -> &'static str {
    "2"
}

// A derive on a struct.
#[derive(EnumCount)]
struct NotAnEnum;

// A case style given without quotes.
#[derive(EnumString)]
#[vexil(serialize_all = snake_case)]
enum UnquotedStyle {
    A,
}

fn main() {}
