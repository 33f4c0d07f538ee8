// input:
enum Color {
    Red,
    Green { range: usize },
    Blue(usize),
}

// expands to:
#[allow(single_use_lifetimes)]
impl Color {
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [Color::Red] otherwise [false]"]
    pub const fn is_red(&self) -> ::core::primitive::bool {
        match self {
            &Color::Red { .. } => true,
            _ => false
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [Color::Green] otherwise [false]"]
    pub const fn is_green(&self) -> ::core::primitive::bool {
        match self {
            &Color::Green { .. } => true,
            _ => false
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [Color::Blue] otherwise [false]"]
    pub const fn is_blue(&self) -> ::core::primitive::bool {
        match self {
            &Color::Blue { .. } => true,
            _ => false
        }
    }
}
