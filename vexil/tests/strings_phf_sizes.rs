// `use_phf` means the same at every size: an enum just below, at and just
// above the number of texts from which the map is built parses the same
// inputs to the same variants, asks nothing more of the enum (it is
// generic, has a data variant with a `String`, and implements no `Clone`),
// and compiles without a warning.
#![deny(warnings)]

use std::str::FromStr;

use vexil::ParseError;

macro_rules! sized_enum {
    ($name:ident: $($filler:ident)*) => {
        #[derive(Debug, PartialEq, vexil::EnumString)]
        #[vexil(use_phf)]
        pub enum $name<T: Default> {
            #[vexil(serialize = "abc", ascii_case_insensitive)]
            Folded,
            // Exact texts come first, whatever the size.
            #[vexil(serialize = "aBc")]
            Exact,
            #[vexil(serialize = "shared")]
            First,
            // Never parsed: the text is the variant above's.
            #[vexil(serialize = "shared")]
            Second,
            // Never parsed either: "abc" ignoring case answers first.
            #[vexil(serialize = "ABC", ascii_case_insensitive)]
            Shadowed,
            Data { count: u32, name: String },
            Generic(T),
            $($filler,)*
        }
    };
}

// Six texts of their own (`abc` in two spellings), then the fillers.
sized_enum!(Texts63: F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 F13 F14 F15 F16 F17 F18 F19 F20 F21 F22 F23 F24 F25 F26 F27 F28 F29 F30 F31 F32 F33 F34 F35 F36 F37 F38 F39 F40 F41 F42 F43 F44 F45 F46 F47 F48 F49 F50 F51 F52 F53 F54 F55 F56);
sized_enum!(Texts64: F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 F13 F14 F15 F16 F17 F18 F19 F20 F21 F22 F23 F24 F25 F26 F27 F28 F29 F30 F31 F32 F33 F34 F35 F36 F37 F38 F39 F40 F41 F42 F43 F44 F45 F46 F47 F48 F49 F50 F51 F52 F53 F54 F55 F56 F57);
sized_enum!(Texts65: F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 F13 F14 F15 F16 F17 F18 F19 F20 F21 F22 F23 F24 F25 F26 F27 F28 F29 F30 F31 F32 F33 F34 F35 F36 F37 F38 F39 F40 F41 F42 F43 F44 F45 F46 F47 F48 F49 F50 F51 F52 F53 F54 F55 F56 F57 F58);

macro_rules! check_parsing {
    ($name:ident) => {{
        type E = $name<Vec<u8>>;
        let cases: [(&str, Result<E, ParseError>); 12] = [
            ("abc", Ok(E::Folded)),
            ("ABC", Ok(E::Folded)),
            ("AbC", Ok(E::Folded)),
            ("aBc", Ok(E::Exact)),
            ("shared", Ok(E::First)),
            ("Shared", Err(ParseError::VariantNotFound)),
            (
                "Data",
                Ok(E::Data {
                    count: 0,
                    name: String::new(),
                }),
            ),
            ("Generic", Ok(E::Generic(Vec::new()))),
            ("F0", Ok(E::F0)),
            ("F56", Ok(E::F56)),
            ("f0", Err(ParseError::VariantNotFound)),
            ("", Err(ParseError::VariantNotFound)),
        ];
        for (input, expected) in cases {
            assert_eq!(
                E::from_str(input),
                expected,
                "{} {input:?}",
                stringify!($name)
            );
            assert_eq!(
                E::try_from(input),
                expected,
                "{} {input:?}",
                stringify!($name)
            );
        }
        assert_ne!(E::from_str("shared"), Ok(E::Second));
        assert_ne!(E::from_str("ABC"), Ok(E::Shadowed));
    }};
}

#[test]
fn below_at_and_above_the_map_threshold_parse_alike() {
    check_parsing!(Texts63);
    check_parsing!(Texts64);
    check_parsing!(Texts65);
    assert_eq!(Texts65::<u8>::from_str("F58"), Ok(Texts65::F58));
}
