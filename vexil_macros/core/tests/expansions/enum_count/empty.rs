// input:
enum Empty {}

// expands to:
#[automatically_derived]
impl ::vexil::EnumCount for Empty {
    const COUNT: ::core::primitive::usize = 0usize;
}
