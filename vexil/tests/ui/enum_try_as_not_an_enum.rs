use vexil::EnumTryAs;

#[derive(EnumTryAs)]
struct Plain {
    x: u8,
}

#[derive(EnumTryAs)]
union Either {
    a: u8,
    b: u16,
}

fn main() {}
