#[vexil(crate = "rt")]
struct S<'a>(&'a u8);
