use core::marker::PhantomData;

mod rt {
    pub use ::vexil::ParseError;
}

// input:
#[vexil(crate = "rt")]
enum G<'a, T: Default>
where
    T: Clone,
{
    V(T, PhantomData<&'a ()>),
}

// expands to:
#[allow(clippy::use_self)]
#[automatically_derived]
impl<'a, T: Default> ::core::str::FromStr for G<'a, T>
where
    T: Clone
{
    type Err = rt::ParseError;
    fn from_str(
        __vexil_s: &::core::primitive::str
    ) -> ::core::result::Result<G<'a, T>, <Self as ::core::str::FromStr>::Err> {
        fn needs_default_or_default_with<T: ::core::default::Default>() -> T {
            ::core::default::Default::default()
        }
        ::core::result::Result::Ok(match __vexil_s {
            "V" => G::V(
                needs_default_or_default_with::<T>(),
                needs_default_or_default_with::<PhantomData<&'a ()> >()
            ),
            _ => return ::core::result::Result::Err(rt::ParseError::VariantNotFound),
        })
    }
}
#[allow(clippy::use_self)]
#[automatically_derived]
impl<'a, T: Default> ::core::convert::TryFrom<&::core::primitive::str> for G<'a, T>
where
    T: Clone
{
    type Error = rt::ParseError;
    fn try_from(
        __vexil_s: &::core::primitive::str
    ) -> ::core::result::Result<
        G<'a, T>,
        <Self as ::core::convert::TryFrom<&::core::primitive::str>>::Error
    > {
        ::core::str::FromStr::from_str(__vexil_s)
    }
}
