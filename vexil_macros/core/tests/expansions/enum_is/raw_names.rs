#![allow(non_camel_case_types, unreachable_patterns)]

// A raw identifier is printed with its `r#`, which snakify splits off.

// input:
enum r#enum {
    r#type,
}

// expands to:
#[allow(single_use_lifetimes)]
impl r#enum {
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [r#enum::r#type] otherwise [false]"]
    pub const fn is_r_type(&self) -> ::core::primitive::bool {
        match self {
            &r#enum::r#type { .. } => true,
            _ => false
        }
    }
}
