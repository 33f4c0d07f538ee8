#![allow(unreachable_patterns)]

// No fields: an empty type list and an empty tuple.

// input:
enum E {
    V(),
}

// expands to:
#[allow(single_use_lifetimes)]
impl E {
    #[must_use]
    #[inline]
    #[doc = "Returns the fields of [E::V] if the enum is that variant, otherwise `None`."]
    pub fn try_as_v(self) -> ::core::option::Option<()> {
        match self {
            E::V() => ::core::option::Option::Some(()),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns references to the fields of [E::V] if the enum is that variant, otherwise `None`."]
    pub const fn try_as_v_ref(&self) -> ::core::option::Option<()> {
        match self {
            E::V() => ::core::option::Option::Some(()),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns mutable references to the fields of [E::V] if the enum is that variant, otherwise `None`."]
    pub fn try_as_v_mut(&mut self) -> ::core::option::Option<()> {
        match self {
            E::V() => ::core::option::Option::Some(()),
            _ => ::core::option::Option::None
        }
    }
}
