// Without `use_phf`, every text is tried in declaration order and the
// first that matches wins: a text that an earlier one answers, exactly or
// ignoring case, is not written.

// input:
enum E {
    #[vexil(ascii_case_insensitive)]
    First,
    #[vexil(serialize = "first", serialize = "second")]
    Second,
    #[vexil(serialize = "abc", ascii_case_insensitive)]
    A,
    #[vexil(serialize = "aBc", serialize = "x")]
    B,
    #[vexil(serialize = "x", to_string = "aBc")]
    C,
    #[vexil(serialize = "ABC", ascii_case_insensitive)]
    D,
    #[vexil(serialize = "y")]
    Y,
    #[vexil(serialize = "Y", ascii_case_insensitive)]
    Z,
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
            _ if <::core::primitive::str>::eq_ignore_ascii_case(__vexil_s, "First") => E::First,
            "second" => E::Second,
            _ if <::core::primitive::str>::eq_ignore_ascii_case(__vexil_s, "abc") => E::A,
            "x" => E::B,
            "y" => E::Y,
            _ if <::core::primitive::str>::eq_ignore_ascii_case(__vexil_s, "Y") => E::Z,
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
