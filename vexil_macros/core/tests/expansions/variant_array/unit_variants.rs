// A variant's attributes are not read.

// input:
enum Op {
    Add,
    Sub,
    #[vexil(this is not checked)]
    Mul,
    Div,
}

// expands to:
#[automatically_derived]
impl ::vexil::VariantArray for Op {
    const VARIANTS: &'static [Self] = &[Op::Add, Op::Sub, Op::Mul, Op::Div];
}
