//! Derive macros for enums, and the traits and types their generated code
//! names.
//!
//! The derives (enabled by the default `derive` feature) share their names
//! with the traits they implement, so one import brings both:
//!
//! ```
//! use vexil::{EnumCount, IntoEnumIterator};
//! ```
//!
//! The crate is `no_std`; the default `std` feature adds an implementation of
//! `std::error::Error` for [`ParseError`]. The `alloc` feature (implied by
//! `std`) is what `Display` with `{field}` interpolation and `ToString` need
//! in a `no_std` crate with an allocator.

#![no_std]

#[cfg(feature = "alloc")]
extern crate alloc;
#[cfg(feature = "std")]
extern crate std;

use core::fmt;

// What generated code reaches for allocation, by a path that resolves in a
// `no_std` crate as well as in one with `std`.
#[cfg(feature = "alloc")]
#[doc(hidden)]
pub mod __private {
    pub use alloc::format;
    pub use alloc::string::{String, ToString};
}

// The perfect-hash map that `EnumString` with `use_phf` parses through; the
// generated code imports it under this name.
#[doc(hidden)]
#[path = "phf.rs"]
pub mod _private_phf_reexport_for_macro_if_phf_feature;

/// The error of parsing a variant from text: no variant has that name.
///
/// `EnumString` uses it as the `Err` type of `FromStr` and the `Error` type of
/// `TryFrom<&str>`.
///
/// ```
/// let e = vexil::ParseError::VariantNotFound;
/// assert_eq!(e.to_string(), "no variant matches the given text");
/// ```
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub enum ParseError {
    /// The text names no variant.
    VariantNotFound,
}

impl fmt::Display for ParseError {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            ParseError::VariantNotFound => f.write_str("no variant matches the given text"),
        }
    }
}

#[cfg(feature = "std")]
impl std::error::Error for ParseError {}

/// The number of variants of an enum, as a constant (`derive(EnumCount)`).
///
/// ```
/// use vexil::EnumCount;
///
/// enum Side { Left, Right }
///
/// impl EnumCount for Side {
///     const COUNT: usize = 2;
/// }
///
/// let buckets = [0u32; Side::COUNT];
/// assert_eq!(buckets.len(), 2);
/// ```
pub trait EnumCount {
    /// How many variants the enum has.
    const COUNT: usize;
}

/// An iterator over the variants of an enum, in declaration order
/// (`derive(EnumIter)`).
///
/// ```
/// use vexil::IntoEnumIterator;
///
/// #[derive(Clone, Copy, Debug, PartialEq)]
/// enum Side { Left, Right }
///
/// impl IntoEnumIterator for Side {
///     type Iterator = core::array::IntoIter<Side, 2>;
///     fn iter() -> Self::Iterator {
///         [Side::Left, Side::Right].into_iter()
///     }
/// }
///
/// assert_eq!(Side::iter().collect::<Vec<_>>(), [Side::Left, Side::Right]);
/// ```
pub trait IntoEnumIterator: Sized {
    /// The iterator that [`iter`](IntoEnumIterator::iter) returns.
    type Iterator: Iterator<Item = Self>;

    /// Every variant once, in declaration order.
    fn iter() -> Self::Iterator;
}

/// The names of an enum's variants, as they serialize
/// (`derive(VariantNames)`).
///
/// ```
/// use vexil::VariantNames;
///
/// enum Side { Left, Right }
///
/// impl VariantNames for Side {
///     const VARIANTS: &'static [&'static str] = &["left", "right"];
/// }
///
/// assert_eq!(Side::VARIANTS, ["left", "right"]);
/// ```
pub trait VariantNames {
    /// One name per variant, in declaration order.
    const VARIANTS: &'static [&'static str];
}

/// Every variant of a field-less enum, as a constant slice
/// (`derive(VariantArray)`).
///
/// ```
/// use vexil::VariantArray;
///
/// #[derive(Debug, PartialEq)]
/// enum Side { Left, Right }
///
/// impl VariantArray for Side {
///     const VARIANTS: &'static [Self] = &[Side::Left, Side::Right];
/// }
///
/// assert_eq!(Side::VARIANTS.last(), Some(&Side::Right));
/// ```
pub trait VariantArray: Sized + 'static {
    /// The variants, in declaration order.
    const VARIANTS: &'static [Self];
}

/// A reference with `'static` lifetime to `T` for each value, implemented as
/// `AsStaticRef<str>` by `derive(AsStaticStr)`.
///
/// ```
/// use vexil::AsStaticRef;
///
/// enum Side { Left, Right }
///
/// impl AsStaticRef<str> for Side {
///     fn as_static(&self) -> &'static str {
///         match self {
///             Side::Left => "Left",
///             Side::Right => "Right",
///         }
///     }
/// }
///
/// assert_eq!(Side::Right.as_static(), "Right");
/// ```
pub trait AsStaticRef<T: ?Sized> {
    /// The static value of `self`.
    fn as_static(&self) -> &'static T;
}

/// Messages, documentation and serializations attached to each variant
/// (`derive(EnumMessage)`).
///
/// ```
/// use vexil::EnumMessage;
///
/// enum Status { Ok }
///
/// impl EnumMessage for Status {
///     fn get_message(&self) -> Option<&'static str> { Some("all good") }
///     fn get_detailed_message(&self) -> Option<&'static str> { None }
///     fn get_documentation(&self) -> Option<&'static str> { None }
///     fn get_serializations(&self) -> &'static [&'static str] { &["Ok"] }
/// }
///
/// assert_eq!(Status::Ok.get_message(), Some("all good"));
/// ```
pub trait EnumMessage {
    /// The variant's short message, if it has one.
    fn get_message(&self) -> Option<&'static str>;
    /// The variant's detailed message, if it has one.
    fn get_detailed_message(&self) -> Option<&'static str>;
    /// The variant's doc comment, if it has one.
    fn get_documentation(&self) -> Option<&'static str>;
    /// Every text the variant serializes to and parses from.
    fn get_serializations(&self) -> &'static [&'static str];
}

/// Named string properties attached to each variant
/// (`derive(EnumProperty)`).
///
/// ```
/// use vexil::EnumProperty;
///
/// enum Color { Red }
///
/// impl EnumProperty for Color {
///     fn get_str(&self, prop: &str) -> Option<&'static str> {
///         match (self, prop) {
///             (Color::Red, "hex") => Some("#ff0000"),
///             _ => None,
///         }
///     }
/// }
///
/// assert_eq!(Color::Red.get_str("hex"), Some("#ff0000"));
/// assert_eq!(Color::Red.get_str("rgb"), None);
/// ```
pub trait EnumProperty {
    /// The value of the property `prop`, if the variant sets it.
    fn get_str(&self, prop: &str) -> Option<&'static str>;
}

// The derives, one re-export each so that each carries its own page.
#[cfg(feature = "derive")]
pub use vexil_macros::EnumString;
#[cfg(feature = "derive")]
pub use vexil_macros::AsRefStr;
#[cfg(feature = "derive")]
pub use vexil_macros::VariantNames;
#[cfg(feature = "derive")]
#[allow(deprecated)]
pub use vexil_macros::EnumVariantNames;
#[cfg(feature = "derive")]
pub use vexil_macros::VariantArray;
#[cfg(feature = "derive")]
#[allow(deprecated)]
pub use vexil_macros::AsStaticStr;
#[cfg(feature = "derive")]
pub use vexil_macros::IntoStaticStr;
#[cfg(feature = "derive")]
#[allow(deprecated)]
pub use vexil_macros::ToString;
#[cfg(feature = "derive")]
pub use vexil_macros::Display;
#[cfg(feature = "derive")]
#[doc = include_str!("../docs/EnumIter.md")]
pub use vexil_macros::EnumIter;
#[cfg(feature = "derive")]
#[doc = include_str!("../docs/EnumIs.md")]
pub use vexil_macros::EnumIs;
#[cfg(feature = "derive")]
#[doc = include_str!("../docs/EnumTryAs.md")]
pub use vexil_macros::EnumTryAs;
#[cfg(feature = "derive")]
#[doc = include_str!("../docs/EnumTable.md")]
pub use vexil_macros::EnumTable;
#[cfg(feature = "derive")]
#[doc = include_str!("../docs/FromRepr.md")]
pub use vexil_macros::FromRepr;
#[cfg(feature = "derive")]
#[doc = include_str!("../docs/EnumMessage.md")]
pub use vexil_macros::EnumMessage;
#[cfg(feature = "derive")]
#[doc = include_str!("../docs/EnumProperty.md")]
pub use vexil_macros::EnumProperty;
#[cfg(feature = "derive")]
#[doc = include_str!("../docs/EnumDiscriminants.md")]
pub use vexil_macros::EnumDiscriminants;
#[cfg(feature = "derive")]
pub use vexil_macros::EnumCount;
