//! Derives on a few real enums and prints what each derive gives.
//!
//! Run with `cargo run -p vexil --example showcase`.

use vexil::EnumCount;

/// The days of the week, with a day the calendar does not count.
#[derive(EnumCount)]
#[allow(dead_code)]
enum Weekday {
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
    Sunday,
    #[vexil(disabled)]
    Leap,
}

/// A generic message type with data-carrying variants.
#[derive(EnumCount)]
#[allow(dead_code)]
enum Message<T: Clone> {
    Quit,
    Move { x: i32, y: i32 },
    Write(T),
}

fn main() {
    println!("EnumCount");
    println!("  Weekday::COUNT = {} (Leap is disabled)", Weekday::COUNT);
    println!("  Message::<String>::COUNT = {}", Message::<String>::COUNT);
}
