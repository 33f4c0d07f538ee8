// With no text to pick, each arm is the result.

// input:
enum E {
    #[vexil(default)]
    A(String),
}

// expands to:
#[allow(clippy::use_self, clippy::to_string_trait_impl)]
#[automatically_derived]
impl ::vexil::__private::ToString for E {
    fn to_string(&self) -> ::vexil::__private::String {
        match *self {
            E::A(ref __vexil_value) => ::core::convert::From::from(__vexil_value)
        }
    }
}
