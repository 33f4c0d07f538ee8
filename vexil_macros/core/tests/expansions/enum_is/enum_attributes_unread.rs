// The enum's own attributes are never read.

// input:
#[vexil(colour = "red")]
enum E {
    #[vexil(disabled)]
    B,
    D,
}

// expands to:
#[allow(single_use_lifetimes)]
impl E {
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [E::D] otherwise [false]"]
    pub const fn is_d(&self) -> ::core::primitive::bool {
        match self {
            &E::D { .. } => true,
            _ => false
        }
    }
}
