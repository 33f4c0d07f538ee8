use vexil::EnumIs;

#[derive(EnumIs)]
struct Plain {
    x: u8,
}

#[derive(EnumIs)]
union Either {
    a: u8,
    b: u16,
}

fn main() {}
