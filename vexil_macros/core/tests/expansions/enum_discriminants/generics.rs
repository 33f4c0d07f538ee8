// The companion has no generics; the reference impl adds its lifetime
// after the enum's own.

// input:
enum G<'a, T: 'a, const N: usize>
where
    T: Copy,
{
    A(&'a T),
    B,
}

// expands to:
#[doc = r" Auto-generated discriminant enum variants"]
#[derive(
    ::core::clone::Clone,
    ::core::marker::Copy,
    ::core::fmt::Debug,
    ::core::cmp::PartialEq,
    ::core::cmp::Eq,
)]
enum GDiscriminants {
    A,
    B
}
#[automatically_derived]
impl<'a, T: 'a, const N: usize> ::core::convert::From<G<'a, T, N> > for GDiscriminants
where
    T: Copy
{
    fn from(__vexil_val: G<'a, T, N>) -> GDiscriminants {
        match __vexil_val {
            G::A(..) => GDiscriminants::A,
            G::B => GDiscriminants::B
        }
    }
}
#[automatically_derived]
impl<'a, 'b, T: 'a, const N: usize> ::core::convert::From<&'b G<'a, T, N> > for GDiscriminants
where
    T: Copy
{
    fn from(__vexil_val: &'b G<'a, T, N>) -> GDiscriminants {
        match __vexil_val {
            G::A(..) => GDiscriminants::A,
            G::B => GDiscriminants::B
        }
    }
}
