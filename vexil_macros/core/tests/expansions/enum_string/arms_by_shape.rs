// One function for fields of two types.
fn make<T: From<u8>>() -> T {
    T::from(7)
}

// input:
enum E {
    #[vexil(serialize = "blue", serialize = "b", to_string = "bl")]
    Blue(usize),
    Green {
        range: usize,
        #[vexil(default_with = "make")]
        other: u8,
    },
    Pair(i32, i32),
    #[vexil(default_with = "make")]
    Wrap(i32),
    Empty(),
    Unit,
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
            "blue" => E::Blue(needs_default_or_default_with::<usize>()),
            "b" => E::Blue(needs_default_or_default_with::<usize>()),
            "bl" => E::Blue(needs_default_or_default_with::<usize>()),
            "Green" => E::Green {
                range: needs_default_or_default_with::<usize>(),
                other: make()
            },
            "Pair" => E::Pair(
                needs_default_or_default_with::<i32>(),
                needs_default_or_default_with::<i32>()
            ),
            "Wrap" => E::Wrap(make()),
            "Empty" => E::Empty(),
            "Unit" => E::Unit,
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
