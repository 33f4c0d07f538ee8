use vexil::EnumMessage;

#[derive(EnumMessage)]
struct Plain {
    #[vexil(message = "ignored")]
    x: u8,
}

#[derive(EnumMessage)]
union Either {
    a: u8,
    b: u16,
}

fn main() {}
