impl<T: Copy + Default, const N: usize> Default for G<T, N> {
    fn default() -> Self {
        G::A(T::default(), [0; 3])
    }
}

// input:
enum G<T, const N: usize = 3>
where
    T: Copy + Default,
{
    A(T, [u8; 3]),
    B { x: Box<Self> },
}

// expands to:
#[allow(clippy::use_self)]
impl<T, const N: usize> G<T, N>
where
    T: Copy + Default
{
    #[doc = "Try to create [Self] from the raw representation"]
    fn from_repr(discriminant: ::core::primitive::usize) -> ::core::option::Option<G<T, N> > {
        fn needs_default_or_disabled<T: ::core::default::Default>() -> T {
            ::core::default::Default::default()
        }
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_0: ::core::primitive::usize = 0;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_1: ::core::primitive::usize = __vexil_discriminant_0 + 1;
        match discriminant {
            __vexil_v if __vexil_v == __vexil_discriminant_0 => ::core::option::Option::Some(G::A(
                needs_default_or_disabled::<T>(),
                needs_default_or_disabled::<[u8; 3]>()
            )),
            __vexil_v if __vexil_v == __vexil_discriminant_1 => ::core::option::Option::Some(G::B {
                x: needs_default_or_disabled::<Box<G<T, N> > >()
            }),
            _ => ::core::option::Option::None
        }
    }
}
