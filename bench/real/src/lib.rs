//! What a project on serde and thiserror looks like to the compiler, with
//! one enum that the feature's derives, if any, expand: parsing from a
//! string, `Display` and iteration over the variants.

use serde::{Deserialize, Serialize};

#[derive(Debug, Clone, Serialize, Deserialize)]
pub struct Settings {
    pub name: String,
    pub level: Level,
    pub limits: Vec<u32>,
}

#[cfg_attr(feature = "vexil", derive(vexil::EnumString, vexil::Display, vexil::EnumIter))]
#[cfg_attr(feature = "reference-derive", derive(reference_derive::VariantCount))]
#[cfg_attr(
    feature = "iterator-more",
    derive(enum_iterator::Sequence, derive_more::Display, derive_more::FromStr)
)]
#[cfg_attr(
    feature = "parse-display",
    derive(enum_iterator::Sequence, parse_display::Display, parse_display::FromStr)
)]
#[derive(Debug, Clone, Copy, PartialEq, Serialize, Deserialize)]
pub enum Level {
    Low,
    Medium,
    High,
}

#[derive(Debug, thiserror::Error)]
pub enum SettingsError {
    #[error("unknown level `{0}`")]
    UnknownLevel(String),
    #[error("limit {index} is zero")]
    ZeroLimit { index: usize },
}

pub fn check(settings: &Settings) -> Result<(), SettingsError> {
    match settings.limits.iter().position(|&l| l == 0) {
        Some(index) => Err(SettingsError::ZeroLimit { index }),
        None => Ok(()),
    }
}
