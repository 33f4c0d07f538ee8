//! The string derives on a public enum of a crate that denies missing docs:
//! nothing they generate may need docs of its own.
#![deny(missing_docs, warnings)]
#![allow(deprecated)]

/// A public enum with every string derive.
#[derive(
    Debug,
    PartialEq,
    vexil::EnumString,
    vexil::Display,
    vexil::AsRefStr,
    vexil::IntoStaticStr,
    vexil::AsStaticStr,
    vexil::VariantNames,
    vexil::VariantArray,
    vexil::EnumMessage,
    vexil::EnumProperty,
)]
#[vexil(use_phf)]
pub enum Public {
    /// The first.
    #[vexil(message = "one", props(k = "v"))]
    First,
    /// The second.
    Second,
}

/// The older derive, on its own enum.
#[derive(vexil::ToString, vexil::EnumVariantNames)]
pub enum Owned {
    /// The only one.
    Only,
}

#[test]
fn documented_crates_can_use_them() {
    use vexil::VariantNames;
    assert_eq!("First".parse::<Public>(), Ok(Public::First));
    assert_eq!(Public::Second.as_ref(), "Second");
    assert_eq!(Owned::VARIANTS, ["Only"]);
}
