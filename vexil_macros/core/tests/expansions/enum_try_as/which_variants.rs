// Disabled variants, unit and struct variants get nothing; the enum's
// own attributes are never read.

// input:
#[vexil(colour = "red")]
enum E {
    #[vexil(disabled)]
    A(u8),
    D,
    F {
        x: u8,
    },
}

// expands to:
#[allow(single_use_lifetimes)]
impl E {}
