use vexil::{EnumIter, FromRepr, TryFromRepr};

struct NoDefault;

// A field's type without `Default` is reported at that type.
#[derive(EnumIter)]
enum Iterated {
    A,
    B(u8, NoDefault),
}

#[derive(FromRepr)]
enum Numbered {
    A,
    B { value: NoDefault },
}

#[derive(TryFromRepr)]
#[repr(u8)]
enum Converted {
    A,
    B(NoDefault),
}

fn main() {}
