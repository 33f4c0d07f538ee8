use vexil::VariantArray;

#[derive(VariantArray)]
enum Op {
    Add,
    Push(u32),
    Pop { count: u8 },
}

fn main() {}
