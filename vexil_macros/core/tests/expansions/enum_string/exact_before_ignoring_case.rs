// With `use_phf`, exact texts are tried before ignoring-case ones, as in
// the map; a text that an earlier one of its kind answers is not written
// again.

// input:
#[vexil(use_phf)]
enum E {
    #[vexil(serialize = "abc", ascii_case_insensitive)]
    A,
    #[vexil(serialize = "aBc", serialize = "x")]
    B,
    #[vexil(serialize = "x", to_string = "aBc")]
    C,
    #[vexil(serialize = "ABC", ascii_case_insensitive)]
    D,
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
            "aBc" => E::B,
            "x" => E::B,
            _ if <::core::primitive::str>::eq_ignore_ascii_case(__vexil_s, "abc") => E::A,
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
