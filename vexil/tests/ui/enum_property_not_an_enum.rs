use vexil::EnumProperty;

#[derive(EnumProperty)]
struct Plain(u8);

#[derive(EnumProperty)]
union Either {
    a: u8,
    b: u16,
}

fn main() {}
