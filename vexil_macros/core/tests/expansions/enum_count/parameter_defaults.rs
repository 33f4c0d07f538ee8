// The impl keeps the bounds and drops the defaults.

// input:
pub(crate) enum L<'a, T: 'a + ?Sized = str, const N: usize = 2> {
    A(&'a T),
    B,
}

// expands to:
#[automatically_derived]
impl<'a, T: 'a + ?Sized, const N: usize> ::vexil::EnumCount for L<'a, T, N> {
    const COUNT: ::core::primitive::usize = 2usize;
}
