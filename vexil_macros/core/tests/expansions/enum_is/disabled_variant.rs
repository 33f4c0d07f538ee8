// A disabled variant gets nothing; the others keep their wildcard arm.

// input:
enum E {
    #[vexil(disabled)]
    A,
    B,
}

// expands to:
#[allow(single_use_lifetimes)]
impl E {
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [E::B] otherwise [false]"]
    pub const fn is_b(&self) -> ::core::primitive::bool {
        match self {
            &E::B { .. } => true,
            _ => false
        }
    }
}
