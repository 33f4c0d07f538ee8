// input:
enum Off {
    #[vexil(disabled)]
    A,
    #[vexil(disabled)]
    B(u8),
}

// expands to:
#[automatically_derived]
impl ::vexil::EnumCount for Off {
    const COUNT: ::core::primitive::usize = 0usize;
}
