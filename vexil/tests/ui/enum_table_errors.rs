use vexil::EnumTable;

#[derive(EnumTable)]
enum Borrowing<'a> {
    A,
    B(&'a str),
}

#[derive(EnumTable)]
enum Mixed {
    A,
    #[vexil(disabled)]
    B(u8),
    C { x: u8 },
    D(),
}

#[derive(EnumTable)]
enum Nothing {}

#[derive(EnumTable)]
enum AllOff {
    #[vexil(disabled)]
    A,
    #[vexil(disabled)]
    B,
}

#[derive(EnumTable)]
struct NotAnEnum;

fn main() {}
