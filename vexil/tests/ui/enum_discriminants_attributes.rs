use vexil::EnumDiscriminants;

#[derive(EnumDiscriminants)]
enum Bare {
    A,
    #[vexil_discriminants]
    B,
}

#[derive(EnumDiscriminants)]
enum NameValue {
    #[vexil_discriminants = "serde"]
    A,
}

#[derive(EnumDiscriminants)]
enum Empty {
    #[doc = "first"]
    #[vexil_discriminants()]
    A,
}

#[derive(EnumDiscriminants)]
struct NotAnEnum;

fn main() {}
