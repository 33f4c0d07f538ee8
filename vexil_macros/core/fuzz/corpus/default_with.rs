enum E {
    #[vexil(default)]
    A(String),
    B { #[vexil(default_with = "make")] s: String, n: u8 },
    C(#[vexil(default_with = "r#type")] u8),
}
