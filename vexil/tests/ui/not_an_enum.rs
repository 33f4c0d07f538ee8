use vexil::EnumCount;

#[derive(EnumCount)]
struct Plain {
    x: u8,
}

#[derive(EnumCount)]
union Either {
    a: u8,
    b: u16,
}

fn main() {}
