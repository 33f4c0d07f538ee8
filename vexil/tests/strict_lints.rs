// Generated impls are marked `#[automatically_derived]`, so lints that hold the
// user's own code to a stricter style leave them alone: a crate that denies
// `single_use_lifetimes` (and every warning) builds with an enum that has a
// lifetime parameter.
#![deny(single_use_lifetimes, warnings)]

use vexil::{
    AsRefStr, Display, EnumCount, EnumDiscriminants, EnumIs, EnumMessage, EnumProperty, EnumString,
    EnumTryAs, IntoStaticStr, VariantNames,
};

#[derive(
    EnumCount,
    AsRefStr,
    Display,
    VariantNames,
    EnumIs,
    EnumMessage,
    EnumProperty,
    EnumString,
    IntoStaticStr,
    EnumTryAs,
    EnumDiscriminants,
)]
enum Token<'a> {
    #[vexil(message = "a word", props(kind = "text"))]
    Word(&'a str),
    #[vexil(serialize = "num")]
    Number(u32),
    End,
}

// The inherent impls name the lifetime only in their header here.
#[derive(EnumIs, EnumTryAs)]
enum Spanned<'a> {
    Text { text: &'a str },
    Count(u32),
}

#[test]
fn an_enum_with_a_lifetime_builds_under_denied_lints() {
    use vexil::{EnumCount as _, EnumMessage as _, EnumProperty as _, VariantNames as _};
    let word = Token::Word("hi");
    assert_eq!(Token::COUNT, 3);
    assert_eq!(word.as_ref(), "Word");
    assert_eq!(Token::Number(1).to_string(), "num");
    assert_eq!(Token::VARIANTS, ["Word", "num", "End"]);
    assert!(word.is_word());
    assert_eq!(word.get_message(), Some("a word"));
    assert_eq!(word.get_str("kind"), Some("text"));
    assert!(matches!("End".parse::<Token<'_>>(), Ok(Token::End)));
    assert_eq!(<&'static str>::from(&word), "Word");
    assert_eq!(TokenDiscriminants::from(&word), TokenDiscriminants::Word);
    assert_eq!(word.try_as_word(), Some("hi"));
    assert_eq!(Token::Number(7).try_as_number(), Some(7));

    let text = Spanned::Text { text: "t" };
    assert!(text.is_text());
    assert!(matches!(text, Spanned::Text { text: "t" }));
    assert_eq!(Spanned::Count(2).try_as_count(), Some(2));
}
