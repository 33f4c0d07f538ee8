// The names the string derives give variants: raw identifiers, case styles
// over several scripts.
#![deny(warnings)]
#![allow(deprecated, non_camel_case_types)]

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
