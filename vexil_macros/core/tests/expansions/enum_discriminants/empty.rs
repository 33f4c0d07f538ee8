// An empty enum is matched by value in both impls: matching a
// reference with no arms does not compile.

// input:
enum Empty {}

// expands to:
#[doc = r" Auto-generated discriminant enum variants"]
#[derive(
    ::core::clone::Clone,
    ::core::marker::Copy,
    ::core::fmt::Debug,
    ::core::cmp::PartialEq,
    ::core::cmp::Eq,
)]
enum EmptyDiscriminants {}
#[automatically_derived]
impl ::core::convert::From<Empty> for EmptyDiscriminants {
    fn from(__vexil_val: Empty) -> EmptyDiscriminants {
        match __vexil_val {}
    }
}
#[automatically_derived]
impl<'a> ::core::convert::From<&'a Empty> for EmptyDiscriminants {
    fn from(__vexil_val: &'a Empty) -> EmptyDiscriminants {
        match *__vexil_val {}
    }
}
