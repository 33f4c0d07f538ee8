// A repeated key writes an arm the compiler knows is never reached.
#![allow(unreachable_patterns)]

use vexil::EnumProperty;

#[derive(EnumProperty)]
#[allow(dead_code)]
enum Color {
    #[vexil(props(Red = "255", Blue = "0", Green = "0"))]
    #[vexil(props(hex = "#ff0000", type = "primary"))]
    Red,
    #[vexil(props(shade = "first", shade = "second"))]
    Green {
        range: usize,
    },
    #[vexil(props(raw = r#"say "blue""#))]
    Blue(usize),
    Plain,
    #[vexil(disabled, props(hex = "#000000"))]
    Gone,
}

#[test]
fn get_str_answers_the_props_of_the_variant() {
    let cases: [(Color, &str, Option<&str>); 14] = [
        (Color::Red, "Red", Some("255")),
        (Color::Red, "Blue", Some("0")),
        (Color::Red, "Green", Some("0")),
        (Color::Red, "hex", Some("#ff0000")),
        (Color::Red, "type", Some("primary")),
        // Keys are compared exactly.
        (Color::Red, "red", None),
        (Color::Red, "Red ", None),
        (Color::Red, "", None),
        // A repeated key: the first value wins.
        (Color::Green { range: 1 }, "shade", Some("first")),
        (Color::Blue(2), "raw", Some("say \"blue\"")),
        (Color::Blue(2), "Red", None),
        (Color::Plain, "Red", None),
        (Color::Gone, "hex", None),
        (Color::Gone, "Red", None),
    ];
    for (value, key, expected) in cases {
        assert_eq!(value.get_str(key), expected, "{key:?}");
    }
}

#[derive(EnumProperty)]
#[allow(dead_code)]
enum Generic<'a, T: ?Sized>
where
    T: core::fmt::Debug,
{
    #[vexil(props(kind = "borrowed"))]
    Borrowed(&'a T),
    Nothing,
}

#[test]
fn generic_enums() {
    let value: Generic<'_, [u8]> = Generic::Borrowed(&[1, 2]);
    assert_eq!(value.get_str("kind"), Some("borrowed"));
    assert_eq!(Generic::<[u8]>::Nothing.get_str("kind"), None);
}

#[derive(EnumProperty)]
enum Empty {}

#[test]
fn empty_enum_implements_the_trait() {
    fn lookup(values: &[Empty]) -> Vec<Option<&'static str>> {
        values.iter().map(|v| v.get_str("k")).collect()
    }
    assert!(lookup(&[]).is_empty());
}

// A constant in scope named like the parameter the generated code uses for
// the key does not change which arm matches.
#[allow(non_upper_case_globals, dead_code)]
const prop: &str = "captured";

#[derive(EnumProperty)]
enum Hygiene {
    #[vexil(props(k = "v"))]
    A,
}

#[test]
fn a_user_constant_named_prop_is_not_captured() {
    assert_eq!(Hygiene::A.get_str("k"), Some("v"));
}
