use std::str::FromStr;

use vexil::{EnumString, ParseError, VariantArray, VariantNames};

const fn make_range() -> usize {
    7
}

const fn make_wrap() -> i32 {
    -1
}

#[derive(Debug, PartialEq, EnumString)]
#[allow(dead_code)]
enum Color {
    Red,
    #[vexil(serialize = "blue", serialize = "b", to_string = "bl")]
    Blue(usize),
    #[vexil(to_string = "grn")]
    Green {
        range: usize,
    },
    Pair(i32, i32),
    Empty(),
    #[vexil(disabled)]
    Purple,
}

#[test]
fn parses_every_serialization_and_nothing_else() {
    let cases = [
        ("Red", Ok(Color::Red)),
        ("blue", Ok(Color::Blue(0))),
        ("b", Ok(Color::Blue(0))),
        ("bl", Ok(Color::Blue(0))),
        ("grn", Ok(Color::Green { range: 0 })),
        ("Pair", Ok(Color::Pair(0, 0))),
        ("Empty", Ok(Color::Empty())),
        // Once a variant has explicit texts, its own name is not one of them.
        ("Blue", Err(ParseError::VariantNotFound)),
        ("Green", Err(ParseError::VariantNotFound)),
        ("Purple", Err(ParseError::VariantNotFound)),
        ("red", Err(ParseError::VariantNotFound)),
        ("Red ", Err(ParseError::VariantNotFound)),
        ("", Err(ParseError::VariantNotFound)),
    ];
    for (input, expected) in cases {
        assert_eq!(Color::from_str(input), expected, "input {input:?}");
        assert_eq!(Color::try_from(input), expected, "try_from {input:?}");
    }
}

#[derive(Debug, PartialEq, EnumString)]
enum Built {
    Plain(i32),
    #[vexil(default_with = "make_wrap")]
    Wrap(i32),
    Fields {
        #[vexil(default_with = "make_range")]
        range: usize,
        name: String,
    },
}

// The one field built by `Default` comes before one built by its function.
#[derive(Debug, PartialEq, EnumString)]
enum DefaultFirst {
    Fields {
        name: String,
        #[vexil(default_with = "make_range")]
        range: usize,
    },
}

#[test]
fn data_variants_use_default_with_or_default() {
    assert_eq!(
        DefaultFirst::from_str("Fields"),
        Ok(DefaultFirst::Fields {
            name: String::new(),
            range: 7
        })
    );
    assert_eq!(Built::from_str("Plain"), Ok(Built::Plain(0)));
    assert_eq!(Built::from_str("Wrap"), Ok(Built::Wrap(-1)));
    assert_eq!(
        Built::from_str("Fields"),
        Ok(Built::Fields {
            range: 7,
            name: String::new()
        })
    );
}

#[derive(Debug, PartialEq, EnumString)]
#[vexil(serialize_all = "snake_case")]
enum Shade {
    DarkRed,
    #[vexil(serialize = "Bright")]
    BrightBlue,
    #[vexil(to_string = "PaleGreen")]
    PaleGreen,
}

#[test]
fn serialize_all_converts_only_variant_names() {
    assert_eq!(Shade::from_str("dark_red"), Ok(Shade::DarkRed));
    assert_eq!(Shade::from_str("Bright"), Ok(Shade::BrightBlue));
    assert_eq!(Shade::from_str("PaleGreen"), Ok(Shade::PaleGreen));
    for miss in ["DarkRed", "bright", "bright_blue", "pale_green"] {
        assert_eq!(
            Shade::from_str(miss),
            Err(ParseError::VariantNotFound),
            "input {miss:?}"
        );
    }
}

#[derive(Debug, PartialEq, EnumString)]
#[vexil(ascii_case_insensitive)]
enum Mood {
    Happy,
    #[vexil(ascii_case_insensitive = false)]
    Sad,
    #[vexil(serialize = "café")]
    Cafe,
}

#[derive(Debug, PartialEq, EnumString)]
enum Volume {
    Quiet,
    #[vexil(ascii_case_insensitive)]
    Loud,
    #[vexil(ascii_case_insensitive = true)]
    Mute,
}

#[test]
fn ascii_case_insensitive_on_the_enum_and_per_variant() {
    let moods = [
        ("Happy", Ok(Mood::Happy)),
        ("HAPPY", Ok(Mood::Happy)),
        ("hApPy", Ok(Mood::Happy)),
        ("Sad", Ok(Mood::Sad)),
        ("sad", Err(ParseError::VariantNotFound)),
        ("SAD", Err(ParseError::VariantNotFound)),
        ("CAFé", Ok(Mood::Cafe)),
        // Only ASCII letters fold.
        ("CAFÉ", Err(ParseError::VariantNotFound)),
    ];
    for (input, expected) in moods {
        assert_eq!(Mood::from_str(input), expected, "input {input:?}");
    }
    let volumes = [
        ("Quiet", Ok(Volume::Quiet)),
        ("quiet", Err(ParseError::VariantNotFound)),
        ("lOUD", Ok(Volume::Loud)),
        ("MUTE", Ok(Volume::Mute)),
    ];
    for (input, expected) in volumes {
        assert_eq!(Volume::from_str(input), expected, "input {input:?}");
    }
}

#[derive(Debug, PartialEq, EnumString)]
#[allow(dead_code)]
enum Switch {
    #[vexil(serialize = "on", ascii_case_insensitive)]
    Lenient,
    #[vexil(serialize = "ON")]
    Strict,
}

#[derive(Debug, PartialEq, EnumString)]
#[allow(dead_code)]
enum Ordinal {
    #[vexil(ascii_case_insensitive)]
    First,
    #[vexil(serialize = "first", serialize = "second")]
    Second,
}

#[derive(Debug, PartialEq, EnumString)]
#[vexil(use_phf)]
enum SwitchPhf {
    #[vexil(serialize = "on", ascii_case_insensitive)]
    Lenient,
    #[vexil(serialize = "ON")]
    Strict,
}

#[test]
fn texts_are_tried_in_declaration_order() {
    assert_eq!(Switch::from_str("ON"), Ok(Switch::Lenient));
    assert_eq!(Switch::from_str("on"), Ok(Switch::Lenient));
    assert_eq!(Ordinal::from_str("first"), Ok(Ordinal::First));
    assert_eq!(Ordinal::from_str("second"), Ok(Ordinal::Second));
}

#[test]
fn use_phf_tries_exact_texts_first() {
    assert_eq!(SwitchPhf::from_str("ON"), Ok(SwitchPhf::Strict));
    assert_eq!(SwitchPhf::from_str("On"), Ok(SwitchPhf::Lenient));
    assert_eq!(SwitchPhf::from_str("on"), Ok(SwitchPhf::Lenient));
}

#[derive(Debug, PartialEq, EnumString)]
#[allow(dead_code)]
enum Command {
    Quit,
    #[vexil(disabled)]
    Hidden,
    #[vexil(default)]
    Other(String),
}

#[derive(Debug, PartialEq, EnumString)]
#[allow(dead_code)]
enum Strict {
    Known,
    // Disabled comes first: this is no fallback.
    #[vexil(disabled, default)]
    Fallback(String),
}

#[derive(Debug, PartialEq, EnumString)]
enum Never {}

#[test]
fn default_variant_holds_unmatched_input() {
    assert_eq!(Command::from_str("Quit"), Ok(Command::Quit));
    for input in ["quit", "", "Hidden", "Other"] {
        // "Other" too reaches the fallback: built as an arm it would hold "".
        assert_eq!(
            Command::from_str(input),
            Ok(Command::Other(input.to_owned()))
        );
    }
    assert_eq!(Strict::from_str("Known"), Ok(Strict::Known));
    assert_eq!(Strict::from_str("x"), Err(ParseError::VariantNotFound));
    assert_eq!(
        Strict::from_str("Fallback"),
        Err(ParseError::VariantNotFound)
    );
    assert_eq!(Never::from_str("x"), Err(ParseError::VariantNotFound));
}

#[derive(Debug, PartialEq, EnumString)]
enum Holder<'a, T: Default> {
    Value(T),
    Text(&'a str),
    Nothing,
}

#[test]
fn generic_enums_parse() {
    assert_eq!(Holder::<u8>::from_str("Value"), Ok(Holder::Value(0)));
    assert_eq!(Holder::<u8>::from_str("Text"), Ok(Holder::Text("")));
    assert_eq!(Holder::<u8>::try_from("Nothing"), Ok(Holder::Nothing));
}

#[derive(Debug, PartialEq, EnumString)]
#[vexil(prefix = "/")]
enum Route {
    Home,
    #[vexil(to_string = "about")]
    About,
}

#[test]
fn prefix_does_not_change_parsing() {
    assert_eq!(Route::from_str("Home"), Ok(Route::Home));
    assert_eq!(Route::from_str("about"), Ok(Route::About));
    assert_eq!(Route::from_str("/Home"), Err(ParseError::VariantNotFound));
    assert_eq!(Route::from_str("/about"), Err(ParseError::VariantNotFound));
}

// The same enum twice, without and with `use_phf`.
macro_rules! with_and_without_phf {
    ($plain:ident, $phf:ident, $(#[$($attr:tt)*])* { $($body:tt)* }) => {
        #[derive(Debug, PartialEq, EnumString)]
        #[allow(dead_code)]
        $(#[$($attr)*])*
        enum $plain { $($body)* }

        #[derive(Debug, PartialEq, EnumString)]
        #[allow(dead_code)]
        #[vexil(use_phf)]
        $(#[$($attr)*])*
        enum $phf { $($body)* }
    };
}

with_and_without_phf!(Exact, ExactPhf, {
    Red,
    #[vexil(serialize = "blue", serialize = "b")]
    Blue,
    #[vexil(to_string = "grn")]
    Green {
        #[vexil(default_with = "make_range")]
        range: usize,
    },
    #[vexil(default_with = "make_wrap")]
    Wrap(i32),
    #[vexil(disabled)]
    Purple,
});

with_and_without_phf!(Folded, FoldedPhf, #[vexil(ascii_case_insensitive)] {
    Black,
    #[vexil(serialize = "Gray", serialize = "grey")]
    Gray,
    #[vexil(ascii_case_insensitive = false)]
    White,
    #[vexil(serialize = "Café")]
    Cafe,
    #[vexil(default)]
    Other(String),
});

/// Checks `phf` against `expected` by their printed form: the two enums have
/// the same variants under different names.
fn assert_same<T: std::fmt::Debug, U: std::fmt::Debug>(input: &str, expected: T, phf: U) {
    assert_eq!(
        format!("{phf:?}"),
        format!("{expected:?}"),
        "input {input:?}"
    );
}

#[test]
fn use_phf_parses_like_match_without_case_insensitive_variants() {
    let cases = [
        ("Red", Ok(Exact::Red)),
        ("blue", Ok(Exact::Blue)),
        ("b", Ok(Exact::Blue)),
        ("grn", Ok(Exact::Green { range: 7 })),
        ("Wrap", Ok(Exact::Wrap(-1))),
        ("Blue", Err(ParseError::VariantNotFound)),
        ("red", Err(ParseError::VariantNotFound)),
        ("Purple", Err(ParseError::VariantNotFound)),
        ("", Err(ParseError::VariantNotFound)),
    ];
    for (input, expected) in cases {
        assert_eq!(Exact::from_str(input), expected, "input {input:?}");
        assert_same(input, &expected, ExactPhf::from_str(input));
        assert_same(input, &expected, ExactPhf::try_from(input));
    }
}

#[test]
fn use_phf_parses_like_match_with_case_insensitive_variants() {
    let other = |s: &str| Ok(Folded::Other(s.to_owned()));
    let cases = [
        ("Black", Ok(Folded::Black)),
        ("black", Ok(Folded::Black)),
        ("BLACK", Ok(Folded::Black)),
        // Neither lower nor upper case: only the guarded arm finds it.
        ("bLaCk", Ok(Folded::Black)),
        ("GREY", Ok(Folded::Gray)),
        ("gRaY", Ok(Folded::Gray)),
        ("café", Ok(Folded::Cafe)),
        ("CAFé", Ok(Folded::Cafe)),
        ("White", Ok(Folded::White)),
        ("white", other("white")),
        ("CAFÉ", other("CAFÉ")),
        ("Other", other("Other")),
        ("", other("")),
    ];
    for (input, expected) in cases {
        assert_eq!(Folded::from_str(input), expected, "input {input:?}");
        assert_same(input, &expected, FoldedPhf::from_str(input));
    }
}

// A runtime module of its own, whose `ParseError` is not vexil's: the
// generated code can only compile if it names this one.
mod runtime {
    pub use vexil::_private_phf_reexport_for_macro_if_phf_feature;

    #[derive(Debug, PartialEq)]
    pub enum ParseError {
        VariantNotFound,
    }
}

#[derive(Debug, Clone, PartialEq, EnumString)]
#[vexil(crate = "crate::runtime")]
enum ThroughReexport {
    A,
}

include!("fixtures/variants_1000.rs");

// Enough variants for the map to be used.
variants_1000! {
    #[derive(Debug, PartialEq, EnumString)]
    #[vexil(crate = "crate::runtime", use_phf)]
    enum ThroughReexportPhf
}

#[test]
fn crate_path_names_a_reexport() {
    let missed: runtime::ParseError = ThroughReexport::from_str("B").unwrap_err();
    assert_eq!(missed, runtime::ParseError::VariantNotFound);
    assert_eq!(
        ThroughReexportPhf::from_str("Vefocota"),
        Ok(ThroughReexportPhf::Vefocota)
    );
    let missed: runtime::ParseError = ThroughReexportPhf::try_from("B").unwrap_err();
    assert_eq!(missed, runtime::ParseError::VariantNotFound);
}

variants_1000! {
    #[derive(Debug, Clone, Copy, PartialEq, EnumString, VariantNames, VariantArray)]
    enum Big
}

variants_1000! {
    #[derive(Debug, Clone, Copy, PartialEq, EnumString, VariantNames, VariantArray)]
    #[vexil(use_phf)]
    enum BigPhf
}

#[test]
fn thousand_variants_parse_with_and_without_phf() {
    assert_eq!(Big::from_str("Dipanacoru"), Ok(Big::Dipanacoru));
    assert_eq!(Big::from_str("Vefocota"), Ok(Big::Vefocota));
    assert_eq!(Big::from_str("Rcovale"), Ok(Big::Rcovale));
    assert_eq!(BigPhf::from_str("Dipanacoru"), Ok(BigPhf::Dipanacoru));
    assert_eq!(BigPhf::from_str("Vefocota"), Ok(BigPhf::Vefocota));
    assert_eq!(BigPhf::from_str("Rcovale"), Ok(BigPhf::Rcovale));

    assert_eq!(<Big as VariantArray>::VARIANTS.len(), 1000);
    for (name, value) in <Big as VariantNames>::VARIANTS
        .iter()
        .zip(<Big as VariantArray>::VARIANTS)
    {
        assert_eq!(Big::from_str(name).as_ref(), Ok(value));
    }
    for (name, value) in <BigPhf as VariantNames>::VARIANTS
        .iter()
        .zip(<BigPhf as VariantArray>::VARIANTS)
    {
        assert_eq!(BigPhf::from_str(name).as_ref(), Ok(value));
    }
    for miss in ["dipanacoru", "Rcovalex", "Vefocot", ""] {
        assert_eq!(Big::from_str(miss), Err(ParseError::VariantNotFound));
        assert_eq!(BigPhf::from_str(miss), Err(ParseError::VariantNotFound));
    }
}

// A text given both as `serialize` and as `to_string` is matched once, so
// a crate that denies warnings still builds.
#[deny(warnings)]
mod repeated_texts {
    #[derive(vexil::EnumString, Debug, PartialEq)]
    pub enum Twice {
        #[vexil(serialize = "a", to_string = "a")]
        A,
        #[vexil(serialize = "b", serialize = "b", ascii_case_insensitive)]
        B,
    }

    #[test]
    fn each_text_is_matched_once() {
        assert_eq!("a".parse::<Twice>(), Ok(Twice::A));
        assert_eq!("B".parse::<Twice>(), Ok(Twice::B));
    }
}

#[derive(Debug, PartialEq, EnumString)]
#[vexil(use_phf, ascii_case_insensitive)]
enum Generic<T: Default> {
    Plain,
    Wrapped(T),
}

#[test]
fn use_phf_on_a_generic_enum_parses_like_match() {
    assert_eq!(Generic::<u8>::from_str("plain"), Ok(Generic::Plain));
    assert_eq!(Generic::<u8>::from_str("WRAPPED"), Ok(Generic::Wrapped(0)));
    assert_eq!(
        Generic::<u8>::from_str("other"),
        Err(ParseError::VariantNotFound)
    );
}
