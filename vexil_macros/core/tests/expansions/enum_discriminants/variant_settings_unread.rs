// Variant-level vexil settings play no part: a disabled variant keeps
// its place, a malformed attribute is dropped unread.

// input:
pub(crate) enum E {
    #[vexil(disabled)]
    A,
    #[vexil(no such thing)]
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
pub(crate) enum EDiscriminants {
    A,
    B
}
#[automatically_derived]
impl ::core::convert::From<E> for EDiscriminants {
    fn from(__vexil_val: E) -> EDiscriminants {
        match __vexil_val {
            E::A => EDiscriminants::A,
            E::B => EDiscriminants::B
        }
    }
}
#[automatically_derived]
impl<'a> ::core::convert::From<&'a E> for EDiscriminants {
    fn from(__vexil_val: &'a E) -> EDiscriminants {
        match __vexil_val {
            E::A => EDiscriminants::A,
            E::B => EDiscriminants::B
        }
    }
}
