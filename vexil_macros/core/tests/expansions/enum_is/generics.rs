// input:
pub enum Wrapper<'a, T: Clone = u8, const N: usize = 2>
where
    T: Default,
{
    Value(&'a T),
    Array([T; N]),
}

// expands to:
#[allow(single_use_lifetimes)]
impl<'a, T: Clone, const N: usize> Wrapper<'a, T, N>
where
    T: Default
{
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [Wrapper::Value] otherwise [false]"]
    pub const fn is_value(&self) -> ::core::primitive::bool {
        match self {
            &Wrapper::Value { .. } => true,
            _ => false
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [Wrapper::Array] otherwise [false]"]
    pub const fn is_array(&self) -> ::core::primitive::bool {
        match self {
            &Wrapper::Array { .. } => true,
            _ => false
        }
    }
}
