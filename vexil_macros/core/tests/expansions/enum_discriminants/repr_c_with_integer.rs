// The companion has no fields, where `C` beside an integer type is
// refused: the integer type alone keeps the layout. Other hints stay.

// input:
#[repr(C, u8)]
enum R {
    A(u8) = 1,
    B = 2,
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
#[repr(u8)]
enum RDiscriminants {
    A = 1,
    B = 2
}
#[automatically_derived]
impl ::core::convert::From<R> for RDiscriminants {
    fn from(__vexil_val: R) -> RDiscriminants {
        match __vexil_val {
            R::A(..) => RDiscriminants::A,
            R::B => RDiscriminants::B
        }
    }
}
#[automatically_derived]
impl<'a> ::core::convert::From<&'a R> for RDiscriminants {
    fn from(__vexil_val: &'a R) -> RDiscriminants {
        match __vexil_val {
            R::A(..) => RDiscriminants::A,
            R::B => RDiscriminants::B
        }
    }
}
