// The string derives in scopes that try to change what their code means:
// no prelude, user types named like primitives and prelude items, variants
// glob-imported as `Some`/`None`, an extension trait whose methods share the
// names of the ones the generated code calls, user lifetimes.
#![allow(non_camel_case_types, dead_code, deprecated)]
#![allow(clippy::to_string_trait_impl)]

mod no_prelude {
    #![no_implicit_prelude]

    #[derive(
        ::vexil::EnumString,
        ::vexil::Display,
        ::vexil::AsRefStr,
        ::vexil::IntoStaticStr,
        ::vexil::AsStaticStr,
        ::vexil::VariantNames,
        ::vexil::EnumMessage,
        ::vexil::EnumProperty,
        Debug,
        PartialEq,
    )]
    #[vexil(ascii_case_insensitive)]
    pub enum Color {
        /// The first one.
        #[vexil(message = "warm", props(hex = "f00"))]
        Red,
        #[vexil(to_string = "dark {shade}")]
        Dark { shade: u8 },
        #[vexil(disabled)]
        Gone,
        #[vexil(default)]
        Other(::std::string::String),
    }

    #[derive(::vexil::ToString)]
    pub enum Owned {
        #[vexil(serialize = "a")]
        A,
        #[vexil(default)]
        Rest(::std::string::String),
    }

    // Enough texts for `use_phf` to build its map.
    #[derive(::vexil::EnumString, Debug, PartialEq)]
    #[vexil(use_phf)]
    pub enum Mapped<T: ::core::default::Default> {
        #[vexil(ascii_case_insensitive)]
        Folded,
        Data(T, ::std::string::String),
        F0,
        F1,
        F2,
        F3,
        F4,
        F5,
        F6,
        F7,
        F8,
        F9,
        F10,
        F11,
        F12,
        F13,
        F14,
        F15,
        F16,
        F17,
        F18,
        F19,
        F20,
        F21,
        F22,
        F23,
        F24,
        F25,
        F26,
        F27,
        F28,
        F29,
        F30,
        F31,
        F32,
        F33,
        F34,
        F35,
        F36,
        F37,
        F38,
        F39,
        F40,
        F41,
        F42,
        F43,
        F44,
        F45,
        F46,
        F47,
        F48,
        F49,
        F50,
        F51,
        F52,
        F53,
        F54,
        F55,
        F56,
        F57,
        F58,
        F59,
        F60,
        F61,
    }

    #[derive(::vexil::VariantArray, Debug, PartialEq, Clone, Copy)]
    pub enum Unit {
        A,
        B,
    }
}

mod shadowing {
    // Types named like the primitives and prelude items the derives use.
    pub struct str;
    pub struct usize;
    pub struct bool;
    pub struct String;
    pub struct Option;
    pub struct Result;
    pub struct Clone;
    pub struct Default;
    pub struct From;
    pub struct Into;
    pub struct AsRef;

    pub enum Maybe {
        Some,
        None,
    }
    #[allow(unused_imports)]
    pub use Maybe::*;

    // By-value methods of every name the generated code could call on a
    // value, returning something else.
    #[allow(clippy::wrong_self_convention)]
    pub trait Everything: Sized {
        fn eq_ignore_ascii_case(self, _: &'static ::core::primitive::str) {}
        fn into(self) {}
        fn clone(self) {}
        fn get(self, _: ::core::primitive::usize) {}
        fn pad(self, _: &::core::primitive::str) {}
        fn write_str(self, _: &::core::primitive::str) {}
        fn fmt(self, _: ()) {}
        fn as_ref(self) {}
        fn to_string(self) {}
        fn from_str(self) {}
    }
    impl<T> Everything for T {}

    #[derive(
        vexil::EnumString,
        vexil::Display,
        vexil::AsRefStr,
        vexil::IntoStaticStr,
        vexil::AsStaticStr,
        vexil::VariantNames,
        vexil::EnumMessage,
        vexil::EnumProperty,
        Debug,
        PartialEq,
    )]
    pub enum Borrowed<'a, '_derivative_vexil, T> {
        #[vexil(serialize = "first", ascii_case_insensitive, props(k = "v"))]
        First(::core::marker::PhantomData<(&'a T, &'_derivative_vexil T)>),
        #[vexil(to_string = "second {x}")]
        Second { x: ::core::primitive::u8 },
        #[vexil(default)]
        Rest(::std::string::String),
    }
}

#[test]
fn without_a_prelude() {
    use no_prelude::{Color, Unit};
    use std::str::FromStr;
    use vexil::{AsStaticRef, EnumMessage, EnumProperty, VariantArray, VariantNames};

    assert_eq!(Color::from_str("RED"), Ok(Color::Red));
    assert_eq!(Color::try_from("teal"), Ok(Color::Other("teal".into())));
    assert_eq!(format!("{:>4}", Color::Red), " Red");
    assert_eq!(Color::Dark { shade: 3 }.to_string(), "dark 3");
    assert_eq!(Color::Red.as_ref(), "Red");
    assert_eq!(<&'static str>::from(Color::Red), "Red");
    assert_eq!(Color::Red.as_static(), "Red");
    assert_eq!(Color::VARIANTS, ["Red", "dark {shade}", "Gone", "Other"]);
    assert_eq!(Color::Red.get_message(), Some("warm"));
    assert_eq!(Color::Red.get_documentation(), Some("The first one."));
    assert_eq!(Color::Gone.get_serializations(), ["Gone"]);
    assert_eq!(Color::Red.get_str("hex"), Some("f00"));
    assert_eq!(Unit::VARIANTS, [Unit::A, Unit::B]);
    type M = no_prelude::Mapped<u8>;
    assert_eq!(M::from_str("FOLDED"), Ok(M::Folded));
    assert_eq!(M::from_str("fOlDeD"), Ok(M::Folded));
    assert_eq!(M::from_str("Data"), Ok(M::Data(0, String::new())));
    assert_eq!(M::from_str("F61"), Ok(M::F61));
    assert!(M::from_str("f61").is_err());
    assert_eq!(no_prelude::Owned::A.to_string(), "a");
    assert_eq!(no_prelude::Owned::Rest("r".into()).to_string(), "r");
}

#[test]
fn among_names_that_shadow_the_derives_own() {
    use shadowing::Borrowed;
    use std::str::FromStr;
    use vexil::{AsStaticRef, EnumMessage, EnumProperty, VariantNames};

    type B = Borrowed<'static, 'static, u8>;
    let first = B::First(std::marker::PhantomData);
    assert_eq!(B::from_str("FiRsT"), Ok(B::First(std::marker::PhantomData)));
    assert_eq!(B::from_str("second {x}"), Ok(B::Second { x: 0 }));
    assert_eq!(B::from_str("x"), Ok(B::Rest("x".into())));
    assert_eq!(format!("{first:<6}|"), "first |");
    assert_eq!(B::Second { x: 4 }.to_string(), "second 4");
    assert_eq!(B::Rest("r".into()).to_string(), "r");
    assert_eq!(first.as_ref(), "first");
    assert_eq!(<&'static str>::from(&first), "first");
    assert_eq!(first.as_static(), "first");
    assert_eq!(B::VARIANTS, ["first", "second {x}", "Rest"]);
    assert_eq!(first.get_serializations(), ["first"]);
    assert_eq!(first.get_message(), None);
    assert_eq!(first.get_str("k"), Some("v"));
}
