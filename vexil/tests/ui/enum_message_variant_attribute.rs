use vexil::{EnumIs, EnumMessage};

// `EnumMessage` reports the malformed variant attribute at its span, and so
// does `EnumIs` on the same enum: the compiler shows the error once.
#[derive(EnumIs, EnumMessage)]
enum Status {
    Ok,
    #[vexil(mesage = "typo")]
    Failed,
}

fn main() {}
