// With no arm to take `self` by reference, `match self {}` would not be
// exhaustive; matching the place itself is.

// input:
enum E {}

// expands to:
#[automatically_derived]
impl ::vexil::EnumMessage for E {
    fn get_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match *self {}
    }
    fn get_detailed_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match *self {}
    }
    fn get_documentation(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match *self {}
    }
    fn get_serializations(&self) -> &'static [&'static ::core::primitive::str] {
        match *self {}
    }
}
