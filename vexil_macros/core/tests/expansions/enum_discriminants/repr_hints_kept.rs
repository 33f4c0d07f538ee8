// input:
#[repr(align(8), C, i16,)]
enum R {
    A(u8),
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
#[repr(align(8), i16)]
enum RDiscriminants {
    A
}
#[automatically_derived]
impl ::core::convert::From<R> for RDiscriminants {
    fn from(__vexil_val: R) -> RDiscriminants {
        match __vexil_val {
            R::A(..) => RDiscriminants::A
        }
    }
}
#[automatically_derived]
impl<'a> ::core::convert::From<&'a R> for RDiscriminants {
    fn from(__vexil_val: &'a R) -> RDiscriminants {
        match __vexil_val {
            R::A(..) => RDiscriminants::A
        }
    }
}
