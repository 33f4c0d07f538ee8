use core::fmt;

/// The error of converting an integer into an enum that has no variant with
/// that discriminant; it carries the rejected value.
///
/// With the default `std` feature it implements `std::error::Error`.
///
/// ```
/// use vexil::TryFromReprError;
///
/// let error = TryFromReprError::new(4u8);
/// assert_eq!(error.value(), 4);
/// assert_eq!(error.to_string(), "no variant has the discriminant 4");
/// ```
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub struct TryFromReprError<T> {
    value: T,
}

impl<T> TryFromReprError<T> {
    /// The error for `value`, which no variant has as its discriminant.
    pub const fn new(value: T) -> Self {
        TryFromReprError { value }
    }

    /// The rejected value.
    pub fn value(&self) -> T
    where
        T: Copy,
    {
        self.value
    }

    /// The rejected value, by value.
    pub fn into_value(self) -> T {
        self.value
    }
}

impl<T: fmt::Display> fmt::Display for TryFromReprError<T> {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "no variant has the discriminant {}", self.value)
    }
}

#[cfg(feature = "std")]
impl<T: fmt::Debug + fmt::Display> std::error::Error for TryFromReprError<T> {}
