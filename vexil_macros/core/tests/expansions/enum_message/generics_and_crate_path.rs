mod my_lib {
    pub mod reexport {
        pub use ::vexil::EnumMessage;
    }
}

// input:
#[vexil(crate = "my_lib::reexport")]
enum E<'a, T: Clone + 'a>
where
    T: Default,
{
    #[vexil(message = "m")]
    A(&'a T),
}

// expands to:
#[automatically_derived]
impl<'a, T: Clone + 'a> my_lib::reexport::EnumMessage for E<'a, T>
where
    T: Default
{
    fn get_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &E::A(..) => ::core::option::Option::Some("m")
        }
    }
    fn get_detailed_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &E::A(..) => ::core::option::Option::Some("m")
        }
    }
    fn get_documentation(&self) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            _ => ::core::option::Option::None
        }
    }
    fn get_serializations(&self) -> &'static [&'static ::core::primitive::str] {
        match self {
            &E::A(..) => &["A"]
        }
    }
}
