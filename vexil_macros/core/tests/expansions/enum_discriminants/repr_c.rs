// input:
#[repr(C)]
enum R {
    A,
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
#[repr(C)]
enum RDiscriminants {
    A
}
#[automatically_derived]
impl ::core::convert::From<R> for RDiscriminants {
    fn from(__vexil_val: R) -> RDiscriminants {
        match __vexil_val {
            R::A => RDiscriminants::A
        }
    }
}
#[automatically_derived]
impl<'a> ::core::convert::From<&'a R> for RDiscriminants {
    fn from(__vexil_val: &'a R) -> RDiscriminants {
        match __vexil_val {
            R::A => RDiscriminants::A
        }
    }
}
