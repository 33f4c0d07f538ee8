// input:
enum Off {
    #[vexil(disabled)]
    A,
}

// expands to:
#[allow(single_use_lifetimes)]
impl Off {}
