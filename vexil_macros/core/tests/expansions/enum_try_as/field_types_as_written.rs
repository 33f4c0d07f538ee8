#![allow(unreachable_patterns)]

// Field attributes are not part of the type; types keep their own
// tokens, references and paths included.

// input:
enum E {
    V(
        /// the text
        #[vexil(default_with = "f")]
        &'static str,
        ::std::vec::Vec<u8>,
    ),
}

// expands to:
#[allow(single_use_lifetimes)]
impl E {
    #[must_use]
    #[inline]
    #[doc = "Returns the fields of [E::V] if the enum is that variant, otherwise `None`."]
    pub fn try_as_v(self) -> ::core::option::Option<(&'static str, ::std::vec::Vec<u8>)> {
        match self {
            E::V(__vexil_0, __vexil_1) => ::core::option::Option::Some((__vexil_0, __vexil_1)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns references to the fields of [E::V] if the enum is that variant, otherwise `None`."]
    pub const fn try_as_v_ref(
        &self
    ) -> ::core::option::Option<(& &'static str, &::std::vec::Vec<u8>)> {
        match self {
            E::V(__vexil_0, __vexil_1) => ::core::option::Option::Some((__vexil_0, __vexil_1)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns mutable references to the fields of [E::V] if the enum is that variant, otherwise `None`."]
    pub fn try_as_v_mut(
        &mut self
    ) -> ::core::option::Option<(&mut &'static str, &mut ::std::vec::Vec<u8>)> {
        match self {
            E::V(__vexil_0, __vexil_1) => ::core::option::Option::Some((__vexil_0, __vexil_1)),
            _ => ::core::option::Option::None
        }
    }
}
