#![allow(unreachable_patterns)]

// input:
enum Only {
    V,
}

// expands to:
#[allow(single_use_lifetimes)]
impl Only {
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [Only::V] otherwise [false]"]
    pub const fn is_v(&self) -> ::core::primitive::bool {
        match self {
            &Only::V { .. } => true,
            _ => false
        }
    }
}
