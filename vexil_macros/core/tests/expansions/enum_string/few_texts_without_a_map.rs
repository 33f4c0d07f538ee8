#![allow(non_camel_case_types)]

// Below a few dozen texts a map is slower than the match, which then
// parses alone.

// input:
#[vexil(use_phf)]
enum E {
    #[vexil(ascii_case_insensitive)]
    Black,
    white,
}

// expands to:
#[allow(clippy::use_self)]
#[automatically_derived]
impl ::core::str::FromStr for E {
    type Err = ::vexil::ParseError;
    fn from_str(
        __vexil_s: &::core::primitive::str
    ) -> ::core::result::Result<E, <Self as ::core::str::FromStr>::Err> {
        ::core::result::Result::Ok(match __vexil_s {
            "white" => E::white,
            _ if <::core::primitive::str>::eq_ignore_ascii_case(__vexil_s, "Black") => E::Black,
            _ => return ::core::result::Result::Err(::vexil::ParseError::VariantNotFound),
        })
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
