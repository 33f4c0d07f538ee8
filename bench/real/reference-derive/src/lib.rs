use proc_macro::TokenStream;
use quote::quote;
use syn::{parse_macro_input, Data, DeriveInput};

/// Adds `COUNT`, the number of the enum's variants.
#[proc_macro_derive(VariantCount)]
pub fn variant_count(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let name = &input.ident;
    let (impl_generics, ty_generics, where_clause) = input.generics.split_for_impl();
    let count = match &input.data {
        Data::Enum(data) => data.variants.len(),
        _ => {
            return syn::Error::new_spanned(name, "expected an enum")
                .to_compile_error()
                .into()
        }
    };
    quote! {
        impl #impl_generics #name #ty_generics #where_clause {
            pub const COUNT: usize = #count;
        }
    }
    .into()
}
