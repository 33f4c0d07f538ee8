use vexil::EnumCount;

#[derive(EnumCount)]
enum RepeatedMessage {
    #[vexil(message = "first")]
    #[vexil(message = "second")]
    A,
}

#[derive(EnumCount)]
#[vexil(serialize_all = "snake")]
enum UnknownCaseStyle {
    A,
}

#[derive(EnumCount)]
#[vexil]
enum BareAttribute {
    A,
}

#[derive(EnumCount)]
#[vexil(crate = "a", crate = "b")]
enum RepeatedCrate {
    A,
}

#[derive(EnumCount)]
enum UnknownVariantKeyword {
    #[vexil(colour = "red")]
    A,
}

fn main() {}
