use core::fmt;
use core::hash::{Hash, Hasher};

/// An enum's integer representation and its name, as [`TryFromReprError`]
/// reports them.
///
/// Implemented by [`derive(TryFromRepr)`](derive@crate::TryFromRepr): `Repr`
/// is the integer type of the enum's `#[repr(...)]` (`usize` without one),
/// `NAME` the enum's name as written, without generic arguments.
///
/// ```
/// use vexil::{EnumRepr, TryFromRepr};
///
/// #[derive(TryFromRepr)]
/// #[repr(i16)]
/// enum Level { Low = -1, High = 1 }
///
/// let zero: <Level as EnumRepr>::Repr = 0i16;
/// assert_eq!(<Level as EnumRepr>::NAME, "Level");
/// assert!(Level::try_from(zero).is_err());
/// ```
pub trait EnumRepr {
    /// The integer type that the enum converts from.
    type Repr: Copy + Eq + Hash + fmt::Debug + fmt::Display;
    /// The enum's name, for messages.
    const NAME: &'static str;
}

/// The error of converting an integer into the enum `E` when no variant of
/// `E` has that discriminant; it holds the rejected value.
///
/// The `TryFrom<«repr»>` implementation that
/// [`derive(TryFromRepr)`](derive@crate::TryFromRepr) writes returns it; its
/// message names the enum and the value. With the default `std` feature it
/// implements `std::error::Error`.
///
/// ```
/// use vexil::{TryFromRepr, TryFromReprError};
///
/// #[derive(TryFromRepr, Debug, PartialEq)]
/// #[repr(u8)]
/// enum Level { Low = 1, High = 7 }
///
/// assert_eq!(Level::try_from(7), Ok(Level::High));
/// let error: TryFromReprError<Level> = Level::try_from(9).unwrap_err();
/// assert_eq!(error, TryFromReprError::new(9));
/// assert_eq!(error.value(), 9);
/// assert_eq!(error.to_string(), "no variant of `Level` has the discriminant 9");
/// ```
pub struct TryFromReprError<E: EnumRepr> {
    value: E::Repr,
}

impl<E: EnumRepr> TryFromReprError<E> {
    /// The error for `value`, which no variant of `E` has as its
    /// discriminant.
    pub const fn new(value: E::Repr) -> Self {
        TryFromReprError { value }
    }

    /// The rejected value.
    pub fn value(&self) -> E::Repr {
        self.value
    }
}

// Written out rather than derived: a derive would ask the same of `E`,
// which holds no part of the error.
impl<E: EnumRepr> Clone for TryFromReprError<E> {
    fn clone(&self) -> Self {
        *self
    }
}

impl<E: EnumRepr> Copy for TryFromReprError<E> {}

impl<E: EnumRepr> PartialEq for TryFromReprError<E> {
    fn eq(&self, other: &Self) -> bool {
        self.value == other.value
    }
}

impl<E: EnumRepr> Eq for TryFromReprError<E> {}

impl<E: EnumRepr> Hash for TryFromReprError<E> {
    fn hash<H: Hasher>(&self, state: &mut H) {
        self.value.hash(state);
    }
}

impl<E: EnumRepr> fmt::Debug for TryFromReprError<E> {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.debug_struct("TryFromReprError")
            .field("enum_name", &E::NAME)
            .field("value", &self.value)
            .finish()
    }
}

impl<E: EnumRepr> fmt::Display for TryFromReprError<E> {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(
            f,
            "no variant of `{}` has the discriminant {}",
            E::NAME,
            self.value
        )
    }
}

#[cfg(feature = "std")]
impl<E: EnumRepr> std::error::Error for TryFromReprError<E> {}
