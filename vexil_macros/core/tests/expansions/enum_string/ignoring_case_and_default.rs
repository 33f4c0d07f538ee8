// input:
#[vexil(ascii_case_insensitive, serialize_all = "snake_case")]
enum E {
    RedGreen,
    #[vexil(ascii_case_insensitive = false)]
    Exact,
    #[vexil(default)]
    Other(String),
}

// expands to:
#[allow(clippy::use_self)]
#[automatically_derived]
impl ::core::str::FromStr for E {
    type Err = ::vexil::ParseError;
    fn from_str(__vexil_s: &::core::primitive::str) -> ::core::result::Result<E, <Self as ::core::str::FromStr>::Err> {
        ::core::result::Result::Ok(match __vexil_s {
            _ if <::core::primitive::str>::eq_ignore_ascii_case(__vexil_s, "red_green") => E::RedGreen,
            "exact" => E::Exact,
            _ => return ::core::result::Result::Ok(E::Other(::core::convert::Into::into(__vexil_s))),
        })
    }
}
#[allow(clippy::use_self)]
#[automatically_derived]
impl ::core::convert::TryFrom<&::core::primitive::str> for E {
    type Error = ::vexil::ParseError;
    fn try_from(
        __vexil_s: &::core::primitive::str
    ) -> ::core::result::Result<E, <Self as ::core::convert::TryFrom<&::core::primitive::str>>::Error> {
        ::core::str::FromStr::from_str(__vexil_s)
    }
}
