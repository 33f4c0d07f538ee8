// input:
enum E {
    #[vexil(disabled)]
    Gone,
}

// expands to:
#[automatically_derived]
impl ::vexil::EnumProperty for E {
    fn get_str(
        &self,
        __vexil_prop: &::core::primitive::str
    ) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            _ => ::core::option::Option::None
        }
    }
}
