use vexil::EnumIter;

#[derive(EnumIter)]
enum Borrowed<'a> {
    Text(&'a str),
}

// The lifetime is reported before the item's kind.
#[derive(EnumIter)]
struct BorrowedStruct<'a> {
    text: &'a str,
}

#[derive(EnumIter)]
struct Plain {
    x: u8,
}

#[derive(EnumIter)]
enum RepeatedDisabled {
    A,
    #[vexil(disabled, disabled)]
    B,
}

// The enum's own attributes are read first of all.
#[derive(EnumIter)]
#[vexil(colour = "red")]
enum BadEnumAttribute<'a> {
    Text(&'a str),
}

fn main() {}
