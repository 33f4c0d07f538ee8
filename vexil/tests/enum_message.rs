use vexil::EnumMessage;

#[derive(EnumMessage)]
#[allow(dead_code)]
enum Color {
    /// Danger color.
    #[vexil(message = "Red", detailed_message = "This is very red")]
    Red,
    #[vexil(message = "Simply Green")]
    Green { range: usize },
    #[vexil(serialize = "b", serialize = "blue")]
    Blue(usize),
    /// First line.
    ///  Indented by one.
    #[doc = " \tTabbed."]
    #[vexil(detailed_message = "only detailed")]
    Yellow,
    #[doc = "written directly"]
    #[doc = r#"raw "quoted""#]
    Cyan,
    #[doc = "single, no leading space"]
    Magenta,
    /// Hidden from every text but its serializations.
    #[vexil(disabled, message = "never", to_string = "gone", serialize = "g")]
    Gone,
}

#[test]
fn messages_fall_back_from_detailed_to_short() {
    let cases: [(Color, Option<&str>, Option<&str>); 7] = [
        (Color::Red, Some("Red"), Some("This is very red")),
        (
            Color::Green { range: 1 },
            Some("Simply Green"),
            Some("Simply Green"),
        ),
        (Color::Blue(3), None, None),
        (Color::Yellow, None, Some("only detailed")),
        (Color::Cyan, None, None),
        (Color::Magenta, None, None),
        (Color::Gone, None, None),
    ];
    for (value, message, detailed) in cases {
        let name = value.get_serializations()[0];
        assert_eq!(value.get_message(), message, "{name}");
        assert_eq!(value.get_detailed_message(), detailed, "{name}");
    }
}

#[test]
fn documentation_drops_one_leading_space_and_ends_each_of_several_lines() {
    let cases: [(Color, Option<&str>); 7] = [
        (Color::Red, Some("Danger color.")),
        (Color::Green { range: 1 }, None),
        (Color::Blue(3), None),
        (
            Color::Yellow,
            Some("First line.\n Indented by one.\n\tTabbed.\n"),
        ),
        (Color::Cyan, Some("written directly\nraw \"quoted\"\n")),
        (Color::Magenta, Some("single, no leading space")),
        (Color::Gone, None),
    ];
    for (value, documentation) in cases {
        let name = value.get_serializations()[0];
        assert_eq!(value.get_documentation(), documentation, "{name}");
    }
}

#[test]
fn every_variant_serializes_disabled_ones_included() {
    assert_eq!(Color::Red.get_serializations(), ["Red"]);
    assert_eq!(Color::Green { range: 1 }.get_serializations(), ["Green"]);
    assert_eq!(Color::Blue(3).get_serializations(), ["b", "blue"]);
    assert_eq!(Color::Gone.get_serializations(), ["g", "gone"]);
}

#[derive(EnumMessage)]
#[vexil(serialize_all = "kebab-case")]
#[allow(dead_code)]
enum Styled {
    #[vexil(message = "RedGreen is never converted")]
    RedGreen,
    #[vexil(to_string = "AsWritten")]
    ToStringKept,
    #[vexil(serialize = "a", to_string = "x")]
    Both,
}

#[test]
fn case_style_converts_only_the_names() {
    assert_eq!(Styled::RedGreen.get_serializations(), ["red-green"]);
    assert_eq!(
        Styled::RedGreen.get_message(),
        Some("RedGreen is never converted")
    );
    assert_eq!(Styled::ToStringKept.get_serializations(), ["AsWritten"]);
    assert_eq!(Styled::Both.get_serializations(), ["a", "x"]);
}

#[derive(EnumMessage)]
#[allow(dead_code)]
enum Generic<'a, T: ?Sized>
where
    T: core::fmt::Debug,
{
    /// Borrowed.
    #[vexil(message = "borrowed")]
    Borrowed(&'a T),
    Nothing,
}

#[test]
fn generic_enums() {
    let value: Generic<'_, str> = Generic::Borrowed("x");
    assert_eq!(value.get_message(), Some("borrowed"));
    assert_eq!(value.get_documentation(), Some("Borrowed."));
    assert_eq!(Generic::<str>::Nothing.get_message(), None);
}

#[derive(EnumMessage)]
enum Empty {}

#[test]
fn empty_enum_implements_the_trait() {
    fn messages(values: &[Empty]) -> Vec<Option<&'static str>> {
        values.iter().map(EnumMessage::get_message).collect()
    }
    assert!(messages(&[]).is_empty());
}

// A user macro named like the one the generated code uses is not picked up.
#[allow(unused_macros)]
macro_rules! concat {
    ($($t:tt)*) => {
        compile_error!("the user's concat! was used")
    };
}

#[derive(EnumMessage)]
#[allow(dead_code)]
enum ShadowsConcat {
    /// a
    /// b
    Lines,
}

#[test]
fn generated_code_names_its_macros_by_absolute_path() {
    assert_eq!(ShadowsConcat::Lines.get_documentation(), Some("a\nb\n"));
}
