use vexil::{EnumIs, EnumMessage};

// `EnumMessage` reports the malformed variant attribute at its span; `EnumIs`
// on the same enum reports nothing of it (and still gives `is_ok`).
#[derive(EnumIs, EnumMessage)]
enum Status {
    Ok,
    #[vexil(mesage = "typo")]
    Failed,
}

fn main() {
    assert!(Status::Ok.is_ok());
}
