//! Derives on a few real enums and prints what each derive gives.
//!
//! Run with `cargo run -p vexil_showcase`.

use std::str::FromStr;

use vexil::{
    AsRefStr, Display, EnumCount, EnumDiscriminants, EnumIs, EnumIter, EnumMessage, EnumProperty,
    EnumString, EnumTable, EnumTryAs, FromRepr, IntoEnumIterator, IntoStaticStr, VariantArray,
    VariantNames,
};

/// The days of the week, with a day the calendar does not count.
#[derive(Debug, EnumCount, EnumString, AsRefStr, IntoStaticStr, VariantNames)]
#[vexil(serialize_all = "snake_case", ascii_case_insensitive)]
#[allow(dead_code)]
enum Weekday {
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    #[vexil(serialize = "sat", serialize = "saturday")]
    Saturday,
    Sunday,
    #[vexil(disabled)]
    Leap,
}

/// A generic message type with data-carrying variants.
#[derive(Debug, EnumCount, EnumString, Display)]
#[allow(dead_code)]
enum Message<T: Clone + Default + std::fmt::Display> {
    Quit,
    #[vexil(to_string = "move to ({x}, {y})")]
    Move {
        x: i32,
        y: i32,
    },
    Write(T),
    #[vexil(default)]
    Unknown(String),
}

/// A shape, with a companion enum of kinds, predicates and accessors.
#[derive(Debug, Clone, EnumDiscriminants, EnumIs, EnumTryAs)]
#[vexil_discriminants(name(ShapeKind), derive(EnumIter, EnumTable))]
#[allow(dead_code)]
enum Shape {
    Point,
    Circle(f64),
    Rect(f64, f64),
    Polygon { sides: u8 },
}

/// HTTP status codes: messages, properties and a table of counts.
#[derive(Debug, Clone, Copy, PartialEq, FromRepr, EnumIter, EnumMessage, EnumProperty)]
#[repr(u16)]
enum Status {
    /// The request succeeded.
    #[vexil(message = "OK", props(class = "success"))]
    Ok = 200,
    /// The target was not found.
    #[vexil(
        message = "Not Found",
        detailed_message = "The server has no resource at that address",
        props(class = "client error")
    )]
    NotFound = 404,
    #[vexil(message = "Internal Server Error", props(class = "server error"))]
    InternalError = 500,
}

/// Arithmetic operators, listed as values.
#[derive(Debug, Clone, Copy, VariantArray, Display)]
enum Op {
    #[vexil(to_string = "+")]
    Add,
    #[vexil(to_string = "-")]
    Sub,
    #[vexil(to_string = "*")]
    Mul,
}

fn main() {
    println!("EnumCount");
    println!("  Weekday::COUNT = {} (Leap is disabled)", Weekday::COUNT);
    println!("  Message::<String>::COUNT = {}", Message::<String>::COUNT);

    println!("EnumString");
    for text in ["monday", "SAT", "saturday", "leap", "Someday"] {
        println!(
            "  Weekday::from_str({text:?}) = {:?}",
            Weekday::from_str(text)
        );
    }
    for text in ["Quit", "Move", "hello"] {
        println!(
            "  Message::<String>::from_str({text:?}) = {:?}",
            Message::<String>::from_str(text)
        );
    }

    println!("AsRefStr / IntoStaticStr");
    println!(
        "  Weekday::Friday.as_ref() = {:?}",
        Weekday::Friday.as_ref()
    );
    let name: &'static str = Weekday::Saturday.into();
    println!("  <&'static str>::from(Weekday::Saturday) = {name:?}");

    println!("VariantNames");
    println!("  Weekday::VARIANTS = {:?}", Weekday::VARIANTS);

    println!("Display");
    let moved: Message<String> = Message::Move { x: 3, y: -1 };
    println!("  Message::Move {{ x: 3, y: -1 }} = {moved}");
    let unknown: Message<String> = Message::Unknown("ping".into());
    println!("  Message::Unknown(\"ping\") = [{unknown:>6}]");

    println!("VariantArray");
    let ops: Vec<String> = Op::VARIANTS.iter().map(|op| op.to_string()).collect();
    println!("  Op::VARIANTS = {:?} printed as {ops:?}", Op::VARIANTS);

    println!("EnumIter");
    let statuses: Vec<Status> = Status::iter().collect();
    println!("  Status::iter() = {statuses:?}");
    println!(
        "  Status::iter().next_back() = {:?}, len = {}",
        Status::iter().next_back(),
        Status::iter().len()
    );

    println!("FromRepr");
    for code in [200, 404, 418] {
        println!(
            "  Status::from_repr({code}) = {:?}",
            Status::from_repr(code)
        );
    }

    println!("EnumMessage / EnumProperty");
    for status in Status::iter() {
        println!(
            "  {status:?}: message {:?}, detailed {:?}, doc {:?}, class {:?}",
            status.get_message(),
            status.get_detailed_message(),
            status.get_documentation(),
            status.get_str("class")
        );
    }

    let shapes = [
        Shape::Point,
        Shape::Circle(1.5),
        Shape::Rect(2.0, 3.0),
        Shape::Polygon { sides: 6 },
        Shape::Circle(0.5),
    ];

    println!("EnumDiscriminants");
    let kinds: Vec<ShapeKind> = shapes.iter().map(ShapeKind::from).collect();
    println!("  kinds = {kinds:?}");
    let all_kinds: Vec<ShapeKind> = ShapeKind::iter().collect();
    println!("  ShapeKind::iter() = {all_kinds:?}");

    println!("EnumTable");
    let mut counts = ShapeKindTable::filled(0);
    for shape in &shapes {
        counts[ShapeKind::from(shape)] += 1;
    }
    println!("  shapes per kind = {counts:?}");

    println!("EnumIs / EnumTryAs");
    for shape in &shapes {
        println!(
            "  {shape:?}: is_circle {}, try_as_circle_ref {:?}, try_as_rect_ref {:?}",
            shape.is_circle(),
            shape.try_as_circle_ref(),
            shape.try_as_rect_ref()
        );
    }
    let mut grown = Shape::Circle(1.0);
    if let Some(radius) = grown.try_as_circle_mut() {
        *radius *= 2.0;
    }
    println!("  after doubling through try_as_circle_mut: {grown:?}");
}
