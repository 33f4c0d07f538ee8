// input:
enum E {
    #[vexil(disabled, props(k = "ignored"))]
    Gone,
    #[vexil(props(k = "v"))]
    A,
}

// expands to:
#[automatically_derived]
impl ::vexil::EnumProperty for E {
    fn get_str(
        &self,
        __vexil_prop: &::core::primitive::str
    ) -> ::core::option::Option<&'static ::core::primitive::str> {
        match self {
            &E::A => {
                match __vexil_prop {
                    "k" => ::core::option::Option::Some("v"),
                    _ => ::core::option::Option::None
                }
            },
            _ => ::core::option::Option::None
        }
    }
}
