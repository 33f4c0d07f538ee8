#![allow(unused_parens)]

// input:
enum Either<'a, L: ?Sized, R = ()>
where
    R: Clone,
{
    Left(&'a L),
    Right(R),
}

// expands to:
#[allow(single_use_lifetimes)]
impl<'a, L: ?Sized, R> Either<'a, L, R>
where
    R: Clone
{
    #[must_use]
    #[inline]
    #[doc = "Returns the field of [Either::Left] if the enum is that variant, otherwise `None`."]
    pub fn try_as_left(self) -> ::core::option::Option<(&'a L)> {
        match self {
            Either::Left(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns references to the field of [Either::Left] if the enum is that variant, otherwise `None`."]
    pub const fn try_as_left_ref(&self) -> ::core::option::Option<(& &'a L)> {
        match self {
            Either::Left(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns mutable references to the field of [Either::Left] if the enum is that variant, otherwise `None`."]
    pub fn try_as_left_mut(&mut self) -> ::core::option::Option<(&mut &'a L)> {
        match self {
            Either::Left(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns the field of [Either::Right] if the enum is that variant, otherwise `None`."]
    pub fn try_as_right(self) -> ::core::option::Option<(R)> {
        match self {
            Either::Right(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns references to the field of [Either::Right] if the enum is that variant, otherwise `None`."]
    pub const fn try_as_right_ref(&self) -> ::core::option::Option<(&R)> {
        match self {
            Either::Right(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns mutable references to the field of [Either::Right] if the enum is that variant, otherwise `None`."]
    pub fn try_as_right_mut(&mut self) -> ::core::option::Option<(&mut R)> {
        match self {
            Either::Right(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
}
