// `derive(ToString)` is deprecated in favour of `Display`, and still served.
// A lint level on the item itself does not reach the derive's path; clippy
// objects to any direct `ToString` impl for the same reason.
#![allow(deprecated, clippy::to_string_trait_impl)]

#[derive(vexil::ToString)]
#[vexil(serialize_all = "kebab-case", prefix = "c-")]
#[allow(dead_code)]
enum Color {
    DarkRed,
    #[vexil(serialize = "redred")]
    Red,
    #[vexil(to_string = "purple with {sat} saturation")]
    Purple {
        sat: usize,
    },
    #[vexil(to_string = "tuple {0}")]
    Tuple(usize),
    #[vexil(default)]
    Other(String),
    #[vexil(default, to_string = "named")]
    Named(String),
    #[vexil(disabled)]
    Hidden,
}

#[test]
fn returns_the_preferred_name_verbatim() {
    let cases = [
        (Color::DarkRed, "c-dark-red"),
        (Color::Red, "c-redred"),
        (Color::Purple { sat: 10 }, "c-purple with {sat} saturation"),
        (Color::Tuple(10), "c-tuple {0}"),
        (Color::Named("x".into()), "c-named"),
    ];
    for (value, expected) in cases {
        assert_eq!(value.to_string(), expected);
    }
}

#[test]
fn default_variant_copies_the_held_string() {
    // No prefix: the text is the field's own.
    assert_eq!(Color::Other("held {x}".into()).to_string(), "held {x}");
}

#[derive(vexil::ToString)]
#[allow(dead_code)]
enum Wrapper<'a, T> {
    Value(&'a T),
    Empty,
}

#[derive(vexil::ToString)]
#[allow(dead_code)]
enum Never {}

#[test]
fn generic_enums() {
    assert_eq!(Wrapper::Value(&1.5).to_string(), "Value");
    assert_eq!(Wrapper::<u8>::Empty.to_string(), "Empty");
}

#[test]
#[should_panic(expected = "to_string() called on disabled variant.")]
fn converting_a_disabled_variant_panics() {
    let _ = Color::Hidden.to_string();
}
