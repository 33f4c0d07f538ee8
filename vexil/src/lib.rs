#![doc = include_str!("../README.md")]
#![no_std]
// docs.rs builds with `--cfg docsrs`: the pages then say which feature an
// item needs.
#![cfg_attr(docsrs, feature(doc_cfg))]

#[cfg(feature = "alloc")]
extern crate alloc;
#[cfg(feature = "std")]
extern crate std;

use core::fmt;

// What generated code reaches in the runtime crate, by paths that resolve in a
// `no_std` crate as well as in one with `std`: allocation with the `alloc`
// feature, and padding a formatted text without it.
#[doc(hidden)]
pub mod __private {
    #[cfg(feature = "alloc")]
    pub use alloc::string::{String, ToString};

    pub use crate::pad::pad_args;
}

mod pad;

mod from_repr;
pub use from_repr::{EnumRepr, TryFromReprError};

// The perfect-hash map that `EnumString` with `use_phf` parses through; the
// generated code imports it under this name.
#[doc(hidden)]
#[path = "phf.rs"]
pub mod _private_phf_reexport_for_macro_if_phf_feature;

/// The error of parsing a variant from text: no variant has that name.
///
/// [`EnumString`] uses it as the `Err` type of `FromStr` and the `Error` type
/// of `TryFrom<&str>`. With the default `std` feature it implements
/// `std::error::Error`.
///
/// ```
/// use std::str::FromStr;
/// use vexil::{EnumString, ParseError};
///
/// #[derive(EnumString, Debug)]
/// enum Side { Left, Right }
///
/// let error = Side::from_str("up").unwrap_err();
/// assert_eq!(error, ParseError::VariantNotFound);
/// assert_eq!(error.to_string(), "no variant matches the given text");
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
#[cfg_attr(docsrs, doc(cfg(feature = "std")))]
impl std::error::Error for ParseError {}

/// The number of variants of an enum, as a constant.
///
/// Implemented by [`derive(EnumCount)`](derive@EnumCount), which counts the
/// variants that are not disabled.
///
/// ```
/// use vexil::EnumCount;
///
/// #[derive(EnumCount)]
/// enum Side { Left, Right }
///
/// let buckets = [0u32; Side::COUNT];
/// assert_eq!(buckets.len(), 2);
/// ```
pub trait EnumCount {
    /// How many variants the enum has.
    const COUNT: usize;
}

/// An iterator over the variants of an enum, in declaration order.
///
/// Implemented by [`derive(EnumIter)`](derive@EnumIter), whose iterator is
/// also double-ended and exact-size.
///
/// ```
/// use vexil::{EnumIter, IntoEnumIterator};
///
/// #[derive(EnumIter, Debug, PartialEq)]
/// enum Side { Left, Right }
///
/// assert_eq!(Side::iter().collect::<Vec<_>>(), [Side::Left, Side::Right]);
/// assert_eq!(Side::iter().rev().next(), Some(Side::Right));
/// ```
pub trait IntoEnumIterator: Sized {
    /// The iterator that [`iter`](IntoEnumIterator::iter) returns.
    type Iterator: Iterator<Item = Self>;

    /// Every variant once, in declaration order.
    fn iter() -> Self::Iterator;
}

/// The names of an enum's variants, as a constant.
///
/// Implemented by [`derive(VariantNames)`](derive@VariantNames) (and by its
/// deprecated twin [`derive(EnumVariantNames)`](derive@EnumVariantNames)),
/// which lists each variant under the name that `Display` and `AsRefStr`
/// give it.
///
/// ```
/// use vexil::VariantNames;
///
/// #[derive(VariantNames)]
/// #[vexil(serialize_all = "lowercase")]
/// enum Side { Left, Right }
///
/// assert_eq!(Side::VARIANTS, ["left", "right"]);
/// ```
pub trait VariantNames {
    /// One name per variant, in declaration order.
    const VARIANTS: &'static [&'static str];
}

/// Every variant of a field-less enum, as a constant slice.
///
/// Implemented by [`derive(VariantArray)`](derive@VariantArray), for enums
/// whose variants are all unit variants.
///
/// ```
/// use vexil::VariantArray;
///
/// #[derive(VariantArray, Debug, PartialEq)]
/// enum Side { Left, Right }
///
/// assert_eq!(Side::VARIANTS.last(), Some(&Side::Right));
/// ```
pub trait VariantArray: Sized + 'static {
    /// The variants, in declaration order.
    const VARIANTS: &'static [Self];
}

/// A reference with `'static` lifetime to a `T` for each value.
///
/// Implemented as `AsStaticRef<str>` by the deprecated
/// [`derive(AsStaticStr)`](derive@AsStaticStr); new code derives
/// [`IntoStaticStr`] and converts with `into()` instead.
///
/// ```
/// # #![allow(deprecated)]
/// use vexil::{AsStaticRef, AsStaticStr};
///
/// #[derive(AsStaticStr)]
/// enum Side { Left, Right }
///
/// assert_eq!(Side::Right.as_static(), "Right");
/// ```
pub trait AsStaticRef<T: ?Sized> {
    /// The static value of `self`.
    fn as_static(&self) -> &'static T;
}

/// Messages, documentation and serializations attached to each variant.
///
/// Implemented by [`derive(EnumMessage)`](derive@EnumMessage), from the
/// variants' `message` and `detailed_message` attributes, doc comments and
/// serializations.
///
/// ```
/// use vexil::EnumMessage;
///
/// #[derive(EnumMessage)]
/// enum Status {
///     /// Everything worked.
///     #[vexil(message = "all good")]
///     Ok,
/// }
///
/// assert_eq!(Status::Ok.get_message(), Some("all good"));
/// assert_eq!(Status::Ok.get_detailed_message(), Some("all good"));
/// assert_eq!(Status::Ok.get_documentation(), Some("Everything worked."));
/// assert_eq!(Status::Ok.get_serializations(), ["Ok"]);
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

/// Named string properties attached to each variant.
///
/// Implemented by [`derive(EnumProperty)`](derive@EnumProperty), from the
/// variants' `props(key = "value")` attributes.
///
/// ```
/// use vexil::EnumProperty;
///
/// #[derive(EnumProperty)]
/// enum Color {
///     #[vexil(props(hex = "#ff0000"))]
///     Red,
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
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/AsRefStr.md")]
pub use vexil_macros::AsRefStr;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/AsStaticStr.md")]
#[allow(deprecated)]
pub use vexil_macros::AsStaticStr;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/Display.md")]
pub use vexil_macros::Display;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/EnumCount.md")]
pub use vexil_macros::EnumCount;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/EnumDiscriminants.md")]
pub use vexil_macros::EnumDiscriminants;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/EnumIs.md")]
pub use vexil_macros::EnumIs;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/EnumIter.md")]
pub use vexil_macros::EnumIter;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/EnumMessage.md")]
pub use vexil_macros::EnumMessage;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/EnumProperty.md")]
pub use vexil_macros::EnumProperty;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/EnumString.md")]
pub use vexil_macros::EnumString;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/EnumTable.md")]
pub use vexil_macros::EnumTable;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/EnumTryAs.md")]
pub use vexil_macros::EnumTryAs;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/EnumVariantNames.md")]
#[allow(deprecated)]
pub use vexil_macros::EnumVariantNames;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/FromRepr.md")]
pub use vexil_macros::FromRepr;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/IntoStaticStr.md")]
pub use vexil_macros::IntoStaticStr;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/ToString.md")]
#[allow(deprecated)]
pub use vexil_macros::ToString;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/TryFromRepr.md")]
pub use vexil_macros::TryFromRepr;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/VariantArray.md")]
pub use vexil_macros::VariantArray;
#[cfg(feature = "derive")]
#[cfg_attr(docsrs, doc(cfg(feature = "derive")))]
#[doc = include_str!("../docs/VariantNames.md")]
pub use vexil_macros::VariantNames;
