// The names the string derives give variants: raw identifiers, the UPPERCASE
// and lowercase styles over several scripts.
#![deny(warnings)]
#![allow(deprecated, non_camel_case_types)]
// Names from many scripts, some archaic or technical, on purpose.
#![allow(uncommon_codepoints, mixed_script_confusables, confusable_idents)]

use std::str::FromStr;

use vexil::{AsStaticRef, EnumMessage, EnumProperty, VariantNames};

#[derive(
    Debug,
    PartialEq,
    vexil::EnumString,
    vexil::Display,
    vexil::AsRefStr,
    vexil::IntoStaticStr,
    vexil::AsStaticStr,
    vexil::VariantNames,
    vexil::EnumMessage,
    vexil::EnumProperty,
)]
enum Keyword {
    // Of a repeated key the first answers, without an unreachable arm.
    #[vexil(props(r#type = "t", r#type = "u"))]
    r#match,
    r#Self_,
}

#[derive(vexil::ToString)]
enum OwnedKeyword {
    r#loop,
}

#[derive(Debug, PartialEq, vexil::EnumString, vexil::VariantNames)]
#[vexil(serialize_all = "UPPERCASE")]
enum ShoutedKeyword {
    r#match,
    r#async,
}

#[test]
fn a_raw_variant_is_named_without_its_prefix() {
    assert_eq!(Keyword::from_str("match"), Ok(Keyword::r#match));
    assert!(Keyword::from_str("r#match").is_err());
    assert_eq!(Keyword::r#match.to_string(), "match");
    assert_eq!(Keyword::r#match.as_ref(), "match");
    assert_eq!(<&'static str>::from(Keyword::r#match), "match");
    assert_eq!(Keyword::r#match.as_static(), "match");
    assert_eq!(Keyword::VARIANTS, ["match", "Self_"]);
    assert_eq!(Keyword::r#match.get_serializations(), ["match"]);
    assert_eq!(Keyword::r#match.get_str("type"), Some("t"));
    assert_eq!(OwnedKeyword::r#loop.to_string(), "loop");
    assert_eq!(ShoutedKeyword::VARIANTS, ["MATCH", "ASYNC"]);
    assert_eq!(
        ShoutedKeyword::from_str("ASYNC"),
        Ok(ShoutedKeyword::r#async)
    );
}

// The same variants as written, in UPPERCASE and in lowercase.
#[allow(clippy::upper_case_acronyms)]
mod scripts {
    macro_rules! across_scripts {
        ($name:ident $(, $style:literal)?) => {
            #[derive(vexil::VariantNames, vexil::EnumString, Debug)]
            $(#[vexil(serialize_all = $style)])?
            pub enum $name {
            Straße,
            Vƀ,
            ǅungla,
            İstanbul,
            Vŉ,
            ıx,
            Ὀδυσσεύς,
            ΣΟΦΟΣ,
            ᾳx,
            Привет,
            Ԥx,
            Բարեւ,
            Vა,
            VⰀ,
            Ꭰx,
            𐐀x,
            𞤀x,
            Vﬀ,
            日本,
            }
        };
    }
    across_scripts!(AsWritten);
    across_scripts!(Upper, "UPPERCASE");
    across_scripts!(Lower, "lowercase");
}

#[test]
fn uppercase_and_lowercase_map_as_the_standard_library_does() {
    use scripts::{AsWritten, Lower, Upper};
    let names = AsWritten::VARIANTS;
    assert_eq!(names.len(), 19);
    for (i, name) in names.iter().enumerate() {
        assert_eq!(Upper::VARIANTS[i], name.to_uppercase(), "{name}");
        assert_eq!(Lower::VARIANTS[i], name.to_lowercase(), "{name}");
        assert!(Upper::from_str(&name.to_uppercase()).is_ok(), "{name}");
        assert!(Lower::from_str(&name.to_lowercase()).is_ok(), "{name}");
    }
    // A few spelled out, so that the test does not rest on the standard
    // library alone.
    assert!(Upper::VARIANTS.contains(&"STRASSE"));
    assert!(Upper::VARIANTS.contains(&"ԲԱՐԵՒ"));
    assert!(Lower::VARIANTS.contains(&"σοφος"));
    assert!(Lower::VARIANTS.contains(&"vⰰ"));
}
