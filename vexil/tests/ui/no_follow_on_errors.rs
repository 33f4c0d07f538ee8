// A derive that reports a mistake still writes what it declares, so the
// uses below raise nothing: each enum gives only its own errors.
#![allow(deprecated)]

use vexil::{
    AsRefStr, AsStaticRef, AsStaticStr, Display, EnumCount, EnumDiscriminants, EnumIs, EnumIter,
    EnumMessage, EnumProperty, EnumString, EnumTable, EnumTryAs, FromRepr, IntoEnumIterator,
    IntoStaticStr, VariantArray, VariantNames,
};

// One misspelt enum key, read by three derives: one error.
#[derive(EnumString, Display, AsRefStr)]
#[vexil(serialise_all = "snake_case")]
enum Level {
    Low,
    High,
}

// One malformed variant attribute, read by three derives: one error.
#[derive(Debug, EnumString, Display, EnumIter)]
enum Colour {
    Red,
    #[vexil(serialize = 2)]
    Blue,
}

// Every derive on an enum with a malformed attribute at each level.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    AsRefStr,
    AsStaticStr,
    Display,
    EnumCount,
    EnumDiscriminants,
    EnumIs,
    EnumIter,
    EnumMessage,
    EnumProperty,
    EnumString,
    EnumTable,
    EnumTryAs,
    FromRepr,
    IntoStaticStr,
    VariantArray,
    VariantNames,
)]
#[vexil(prefix = "p_", prefix = "q_")]
enum Shape {
    #[vexil(mesage = "round")]
    Circle,
    #[vexil(props(sides = 4))]
    Square,
}

// A generator's own check that can carry on: a `default` that cannot hold
// the text is reported, and the variant parses and prints by its name.
#[derive(Debug, EnumString, Display)]
enum Fallback {
    #[vexil(default)]
    Other,
}

// A case style that leaves nothing of a name: reported, and the name stands
// as it is written.
#[derive(Debug, EnumString, Display, VariantNames)]
#[vexil(serialize_all = "snake_case")]
enum Letter {
    Ä,
    B,
}

// A variant's `vexil_discriminants` that passes nothing through: reported,
// and the companion enum is still written.
#[derive(EnumDiscriminants)]
enum Kind {
    #[vexil_discriminants()]
    A,
    B,
}

fn main() {
    let _: Result<Level, _> = "low".parse();
    let _ = Level::Low.to_string();
    let _: &str = Level::High.as_ref();

    let _: Result<Colour, _> = "red".parse();
    let _ = Colour::Blue.to_string();
    let _ = Colour::iter().count();

    let _: &str = Shape::Circle.as_ref();
    let _: &'static str = Shape::Circle.as_static();
    let _: &'static str = Shape::Square.into();
    let _ = Shape::Circle.to_string();
    let _ = <Shape as EnumCount>::COUNT;
    let _ = ShapeDiscriminants::from(Shape::Circle);
    let _ = Shape::Circle.is_circle();
    let _ = Shape::iter().next();
    let _ = Shape::Circle.get_message();
    let _ = Shape::Square.get_str("sides");
    let _: Result<Shape, _> = "p_Circle".parse();
    let _ = ShapeTable::filled(0u8);
    let _ = Shape::from_repr(0);
    let _ = <Shape as VariantArray>::VARIANTS;
    let _ = <Shape as VariantNames>::VARIANTS;

    let _: Result<Fallback, _> = "Other".parse();
    let _ = Fallback::Other.to_string();

    let _: Result<Letter, _> = "b".parse();
    let _ = Letter::Ä.to_string();
    let _ = <Letter as VariantNames>::VARIANTS;

    let _ = KindDiscriminants::from(Kind::A);
}
