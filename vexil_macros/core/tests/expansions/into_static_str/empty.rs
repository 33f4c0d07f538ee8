// input:
enum E {}

// expands to:
#[automatically_derived]
impl ::core::convert::From<E> for &'static ::core::primitive::str {
    fn from(__vexil_value: E) -> &'static ::core::primitive::str {
        <&'static ::core::primitive::str as ::core::convert::From<&E>>::from(&__vexil_value)
    }
}
#[automatically_derived]
impl<'a> ::core::convert::From<&'a E> for &'static ::core::primitive::str {
    fn from(__vexil_value: &'a E) -> &'static ::core::primitive::str {
        match *__vexil_value {}
    }
}
