//! The derive macros of vexil: the registration table. Every entry hands its
//! input to the C++ core through the bridge, with its derive's name; all derive
//! logic lives in the core. Use the macros through the `vexil` crate, which
//! also holds the traits they implement.

use proc_macro::TokenStream;

mod bridge;

/// Implements `FromStr` and `TryFrom<&str>`, parsing a variant from its name.
#[proc_macro_derive(EnumString, attributes(vexil))]
pub fn from_string(input: TokenStream) -> TokenStream {
    bridge::expand("EnumString", input)
}

/// Implements `AsRef<str>`, borrowing each variant's name.
#[proc_macro_derive(AsRefStr, attributes(vexil))]
pub fn as_ref_str(input: TokenStream) -> TokenStream {
    bridge::expand("AsRefStr", input)
}

/// Implements `VariantNames`, the names of all variants.
#[proc_macro_derive(VariantNames, attributes(vexil))]
pub fn variant_names(input: TokenStream) -> TokenStream {
    bridge::expand("VariantNames", input)
}

/// Implements `VariantNames`, the names of all variants (old name).
#[deprecated(
    since = "0.26.0",
    note = "please use `#[derive(VariantNames)]` instead"
)]
#[proc_macro_derive(EnumVariantNames, attributes(vexil))]
pub fn variant_names_deprecated(input: TokenStream) -> TokenStream {
    bridge::expand("EnumVariantNames", input)
}

/// Implements `VariantArray`, all variants of a field-less enum.
#[proc_macro_derive(VariantArray, attributes(vexil))]
pub fn static_variants_array(input: TokenStream) -> TokenStream {
    bridge::expand("VariantArray", input)
}

/// Implements `AsStaticRef<str>`, each variant's name as a `&'static str`.
#[deprecated(
    since = "0.22.0",
    note = "please use `#[derive(IntoStaticStr)]` instead"
)]
#[proc_macro_derive(AsStaticStr, attributes(vexil))]
pub fn as_static_str(input: TokenStream) -> TokenStream {
    bridge::expand("AsStaticStr", input)
}

/// Implements `From<Enum> for &'static str`, each variant's name.
#[proc_macro_derive(IntoStaticStr, attributes(vexil))]
pub fn into_static_str(input: TokenStream) -> TokenStream {
    bridge::expand("IntoStaticStr", input)
}

/// Implements `ToString`, each variant's name as an owned string.
#[deprecated(
    since = "0.22.0",
    note = "please use `#[derive(Display)]` instead; see https://docs.rs/vexil/latest/vexil/derive.Display.html"
)]
#[proc_macro_derive(ToString, attributes(vexil))]
pub fn to_string(input: TokenStream) -> TokenStream {
    bridge::expand("ToString", input)
}

/// Implements `Display`, writing each variant's name.
#[proc_macro_derive(Display, attributes(vexil))]
pub fn display(input: TokenStream) -> TokenStream {
    bridge::expand("Display", input)
}

/// Implements `IntoEnumIterator`, an iterator over all variants.
#[proc_macro_derive(EnumIter, attributes(vexil))]
pub fn enum_iter(input: TokenStream) -> TokenStream {
    bridge::expand("EnumIter", input)
}

/// Adds an `is_*` predicate per variant.
#[proc_macro_derive(EnumIs, attributes(vexil))]
pub fn enum_is(input: TokenStream) -> TokenStream {
    bridge::expand("EnumIs", input)
}

/// Adds a `try_as_*` accessor per single-field variant.
#[proc_macro_derive(EnumTryAs, attributes(vexil))]
pub fn enum_try_as(input: TokenStream) -> TokenStream {
    bridge::expand("EnumTryAs", input)
}

/// Adds a table type holding one value per variant.
#[proc_macro_derive(EnumTable, attributes(vexil))]
pub fn enum_table(input: TokenStream) -> TokenStream {
    bridge::expand("EnumTable", input)
}

/// Adds `from_repr`, the variant of a discriminant value.
#[proc_macro_derive(FromRepr, attributes(vexil))]
pub fn from_repr(input: TokenStream) -> TokenStream {
    bridge::expand("FromRepr", input)
}

/// Implements `EnumMessage`, each variant's messages and documentation.
#[proc_macro_derive(EnumMessage, attributes(vexil))]
pub fn enum_messages(input: TokenStream) -> TokenStream {
    bridge::expand("EnumMessage", input)
}

/// Implements `EnumProperty`, each variant's named string properties.
#[proc_macro_derive(EnumProperty, attributes(vexil))]
pub fn enum_properties(input: TokenStream) -> TokenStream {
    bridge::expand("EnumProperty", input)
}

/// Adds a field-less companion enum and conversions into it.
#[proc_macro_derive(EnumDiscriminants, attributes(vexil, vexil_discriminants))]
pub fn enum_discriminants(input: TokenStream) -> TokenStream {
    bridge::expand("EnumDiscriminants", input)
}

/// Implements `EnumCount`, the number of variants.
#[proc_macro_derive(EnumCount, attributes(vexil))]
pub fn enum_count(input: TokenStream) -> TokenStream {
    bridge::expand("EnumCount", input)
}

/// Implements `TryFrom` of the enum's integer representation.
#[proc_macro_derive(TryFromRepr, attributes(vexil))]
pub fn try_from_repr(input: TokenStream) -> TokenStream {
    bridge::expand("TryFromRepr", input)
}

/// Sends its input through the core unchanged and expands to `true` when
/// what comes back equals it token for token (spans included), otherwise to
/// a compile error naming the first difference. Only for the bridge's test.
#[doc(hidden)]
#[proc_macro]
pub fn __bridge_round_trip(input: TokenStream) -> TokenStream {
    bridge::round_trip(input)
}

/// Sends its input through the core unchanged and expands to what comes
/// back. Only for the bridge's test.
#[doc(hidden)]
#[proc_macro]
pub fn __bridge_echo(input: TokenStream) -> TokenStream {
    bridge::expand("", input)
}

#[cfg(test)]
mod tests {
    /// The quoted words that follow each occurrence of `marker` in `text`.
    fn names_after<'a>(text: &'a str, marker: &str) -> Vec<&'a str> {
        text.split(marker)
            .skip(1)
            .map(|rest| {
                let end = rest
                    .find(|c: char| !c.is_ascii_alphanumeric())
                    .unwrap_or(rest.len());
                &rest[..end]
            })
            .collect()
    }

    /// Each entry point registers one name and hands the core that name,
    /// and these are the derives of the core's list, in its order.
    #[test]
    fn entry_points_are_the_cores_derives() {
        let source = include_str!("lib.rs");
        let here = &source[..source.find("#[cfg(test)]").expect("this module")];
        let registered = names_after(here, "#[proc_macro_derive(");
        // The bridge's own test entry points pass the empty name.
        let mut forwarded = names_after(here, "bridge::expand(\"");
        forwarded.retain(|name| !name.is_empty());
        assert_eq!(registered.len(), 19);
        assert_eq!(registered, forwarded);

        let list = include_str!("../core/src/derives.h");
        let table = &list[list.find("kDerives[] = {").expect("the core's list")..];
        let table = &table[..table.find("\n};").expect("the list's end")];
        assert_eq!(registered, names_after(table, "{\""));

        // The runtime crate re-exports each, with its page of docs.
        let runtime = concat!(env!("CARGO_MANIFEST_DIR"), "/../vexil/src/lib.rs");
        if let Ok(runtime) = std::fs::read_to_string(runtime) {
            let mut exported = names_after(&runtime, "pub use vexil_macros::");
            exported.sort_unstable();
            let mut sorted = registered.clone();
            sorted.sort_unstable();
            assert_eq!(exported, sorted);
        }
    }
}
