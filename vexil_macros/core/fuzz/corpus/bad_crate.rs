#[vexil(crate = "vexil::<{ struct Evil; 1 }>")]
enum E { A }
