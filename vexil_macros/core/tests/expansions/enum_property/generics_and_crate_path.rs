mod my_lib {
    pub mod reexport {
        pub use ::vexil::EnumProperty;
    }
}

// input:
#[vexil(crate = "my_lib::reexport")]
enum E<'a, T: Clone + 'a>
where
    T: Default,
{
    A(&'a T),
}

// expands to:
#[automatically_derived]
impl<'a, T: Clone + 'a> my_lib::reexport::EnumProperty for E<'a, T>
where
    T: Default
{
    fn get_str(
        &self,
        __vexil_prop: &::core::primitive::str
    ) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &E::A(..) => {
                match __vexil_prop {
                    _ => ::core::option::Option::None
                }
            }
        }
    }
}
