#[vexil(to_string = "a")] A, B(u8), C { x: u8 } = 3
