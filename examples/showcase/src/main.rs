//! Derives on a few real enums and prints what each derive gives.
//!
//! Run with `cargo run -p vexil_showcase`.

use std::str::FromStr;

use vexil::{AsRefStr, Display, EnumCount, EnumString, IntoStaticStr, VariantArray, VariantNames};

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
}
