// input:
#[vexil(serialize_all = "kebab-case", prefix = "x-")]
enum E<T> {
    #[vexil(serialize = "redred")]
    Red,
    #[vexil(to_string = "purple with {sat} saturation")]
    Purple {
        sat: usize,
    },
    PlainTuple(T),
    #[vexil(default)]
    Other(String),
    #[vexil(disabled)]
    Gone,
}

// expands to:
#[allow(clippy::use_self, clippy::to_string_trait_impl)]
#[automatically_derived]
impl<T> ::vexil::__private::ToString for E<T> {
    fn to_string(&self) -> ::vexil::__private::String {
        let __vexil_text: &::core::primitive::str = match *self {
            E::Red => "x-redred",
            E::Purple { .. } => "x-purple with {sat} saturation",
            E::PlainTuple(..) => "x-plain-tuple",
            E::Other(ref __vexil_value) => return ::core::convert::From::from(__vexil_value),
            _ => ::core::panic!("to_string() called on disabled variant.")
        };
        <::vexil::__private::String as ::core::convert::From<&::core::primitive::str>>::from(
            __vexil_text
        )
    }
}
