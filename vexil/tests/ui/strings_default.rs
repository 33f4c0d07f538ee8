// `ToString` is deprecated; only its own errors are of interest here.
#![allow(deprecated)]

use vexil::{Display, EnumString};

#[derive(EnumString)]
enum UnitDefault {
    #[vexil(default)]
    Other,
}

#[derive(Display)]
enum StructDefault {
    #[vexil(default)]
    Other { text: String },
}

#[derive(vexil::ToString)]
enum PairDefault {
    A,
    #[vexil(default)]
    Other(String, String),
}

#[derive(EnumString)]
enum TwoDefaults {
    #[vexil(default)]
    First(String),
    #[vexil(default)]
    Second(String),
}

#[derive(EnumString)]
enum PathDefaultWith {
    #[vexil(default_with = "a::b")]
    Wrap(u8),
}

#[derive(EnumString)]
enum EmptyDefaultWith {
    Named {
        #[vexil(default_with = "")]
        x: u8,
    },
}

#[derive(EnumString)]
enum PairDefaultWith {
    #[vexil(default_with = "make")]
    Pair(u8, u8),
}

fn make() -> u8 {
    0
}

fn main() {}
