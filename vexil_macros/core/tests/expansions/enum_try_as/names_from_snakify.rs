#![allow(unused_parens, unreachable_patterns)]

// Names follow snakify, never serialize_all.

// input:
#[vexil(serialize_all = "kebab-case")]
enum E {
    Rgb2(u8),
}

// expands to:
#[allow(single_use_lifetimes)]
impl E {
    #[must_use]
    #[inline]
    #[doc = "Returns the field of [E::Rgb2] if the enum is that variant, otherwise `None`."]
    pub fn try_as_rgb_2(self) -> ::core::option::Option<(u8)> {
        match self {
            E::Rgb2(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns references to the field of [E::Rgb2] if the enum is that variant, otherwise `None`."]
    pub const fn try_as_rgb_2_ref(&self) -> ::core::option::Option<(&u8)> {
        match self {
            E::Rgb2(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns mutable references to the field of [E::Rgb2] if the enum is that variant, otherwise `None`."]
    pub fn try_as_rgb_2_mut(&mut self) -> ::core::option::Option<(&mut u8)> {
        match self {
            E::Rgb2(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
}
