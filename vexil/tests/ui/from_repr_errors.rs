use vexil::FromRepr;

#[derive(FromRepr)]
#[repr(u8)]
enum Borrowed<'a> {
    Text(&'a str),
}

// The lifetime is reported before the item's kind.
#[derive(FromRepr)]
struct BorrowedStruct<'a> {
    text: &'a str,
}

#[derive(FromRepr)]
union Either {
    a: u8,
    b: u16,
}

#[derive(FromRepr)]
enum BadVariantAttribute {
    A,
    #[vexil(serialize = 3)]
    B,
}

fn main() {}
