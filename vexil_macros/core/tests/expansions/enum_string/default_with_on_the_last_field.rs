// The helper that builds a field by `Default` is written when any field
// needs it, here the first of two, not only the last.

fn make() -> u8 {
    7
}

// input:
enum E {
    V {
        a: u8,
        #[vexil(default_with = "make")]
        b: u8,
    },
}

// expands to:
#[allow(clippy::use_self)]
#[automatically_derived]
impl ::core::str::FromStr for E {
    type Err = ::vexil::ParseError;
    fn from_str(
        __vexil_s: &::core::primitive::str
    ) -> ::core::result::Result<E, <Self as ::core::str::FromStr>::Err> {
        fn needs_default_or_default_with<T: ::core::default::Default>() -> T {
            ::core::default::Default::default()
        }
        ::core::result::Result::Ok(match __vexil_s {
            "V" => E::V {
                a: needs_default_or_default_with::<u8>(),
                b: make()
            },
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
