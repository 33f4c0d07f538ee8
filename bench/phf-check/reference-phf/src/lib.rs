//! `#[derive(PhfFromStr)]`: `FromStr` for an enum of unit variants through a
//! `phf::Map` from each variant's name to the variant, computed while the
//! derive expands.

use proc_macro::TokenStream;
use quote::quote;
use syn::{parse_macro_input, Data, DeriveInput};

#[proc_macro_derive(PhfFromStr)]
pub fn phf_from_str(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let name = &input.ident;
    let Data::Enum(data) = &input.data else {
        return quote!(compile_error!("enums only");).into();
    };
    let mut map = phf_codegen::Map::new();
    map.phf_path("::phf");
    for variant in &data.variants {
        let v = &variant.ident;
        map.entry(v.to_string(), &format!("{name}::{v}"));
    }
    let map: proc_macro2::TokenStream = map.build().to_string().parse().unwrap();
    quote! {
        impl ::core::str::FromStr for #name {
            type Err = ();
            fn from_str(s: &str) -> ::core::result::Result<Self, ()> {
                static MAP: ::phf::Map<&'static str, #name> = #map;
                MAP.get(s).cloned().ok_or(())
            }
        }
    }
    .into()
}
