// input:
enum E {
    #[vexil(disabled)]
    A,
}

// expands to:
#[allow(clippy::use_self)]
#[automatically_derived]
impl ::core::str::FromStr for E {
    type Err = ::vexil::ParseError;
    fn from_str(
        __vexil_s: &::core::primitive::str
    ) -> ::core::result::Result<E, <Self as ::core::str::FromStr>::Err> {
        ::core::result::Result::Err(::vexil::ParseError::VariantNotFound)
    }
}
#[allow(clippy::use_self)]
#[automatically_derived]
impl ::core::convert::TryFrom<&::core::primitive::str> for E {
    type Error = ::vexil::ParseError;
    fn try_from(
        __vexil_s: &::core::primitive::str
    ) -> ::core::result::Result<E, <Self as ::core::convert::TryFrom<&::core::primitive::str>>::Error>
    {
        ::core::str::FromStr::from_str(__vexil_s)
    }
}
