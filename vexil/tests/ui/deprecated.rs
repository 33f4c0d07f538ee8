#![deny(deprecated)]

use vexil::{AsStaticStr, EnumVariantNames, ToString};

#[derive(AsStaticStr)]
enum A {
    X,
}

#[derive(EnumVariantNames)]
enum B {
    X,
}

#[derive(ToString)]
enum C {
    X,
}

fn main() {}
