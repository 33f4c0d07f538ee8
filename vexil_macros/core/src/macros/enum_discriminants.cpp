#include "macros/enum_discriminants.h"

#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/type_props.h"
#include "list.h"
#include "str.h"
#include "syntax/attr.h"
#include "syntax/generics.h"
#include "syntax/ident.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

namespace {

// Variant attributes the companion's variant carries as written.
bool companion_keeps_as_written(const syntax::Attribute& attr) {
  for (StringView name : {"doc", "cfg", "allow", "deny"}) {
    if (syntax::path_is(attr, name)) return true;
  }
  return false;
}

// A variant's `#[vexil_discriminants(«contents»)]` as the attribute
// `#[«contents»]`.
TokenStream unwrap_discriminants_attribute(const syntax::Attribute& attr) {
  const TokenStream& contents = syntax::require_list(attr);
  if (contents.empty()) {
    throw helpers::vexil_discriminants_passthrough_error(syntax::to_tokens(attr.args));
  }
  return quote("#[#contents]", {{"contents", contents}});
}

}  // namespace

TokenStream enum_discriminants_inner(const syntax::InputItem& item) {
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();
  const helpers::VexilTypeProperties props = helpers::get_type_properties(item);
  const helpers::ItemContext ctx(item, props);

  const syntax::Ident disc = props.discriminant_name
                                 ? *props.discriminant_name
                                 : syntax::suffixed_ident(item.name, "Discriminants");
  const TokenStream& dvis = props.discriminant_vis ? *props.discriminant_vis : item.vis;
  const TokenStream repr = props.repr_tokens
                               ? quote("#[repr(#tokens)]", {{"tokens", *props.repr_tokens}})
                               : TokenStream{};

  List<TokenStream> variants;
  List<TokenStream> arms;
  for (const syntax::EnumVariant& variant : item.variants) {
    List<TokenStream> attrs;
    for (const syntax::Attribute& attr : variant.attrs) {
      if (syntax::path_is(attr, "vexil_discriminants")) {
        attrs.push_back(unwrap_discriminants_attribute(attr));
      } else if (companion_keeps_as_written(attr)) {
        attrs.push_back(attr.tokens);
      }
    }
    const TokenStream discriminant =
        variant.discriminant ? quote("= #expr", {{"expr", *variant.discriminant}}) : TokenStream{};
    variants.push_back(
        quote("#attrs #variant #discriminant", {{"attrs", syntax::concat(std::move(attrs))},
                                                {"variant", variant.name},
                                                {"discriminant", discriminant}}));
    arms.push_back(quote(
        "#pattern => #disc::#variant",
        {{"pattern", helpers::variant_path(item, variant, helpers::ignore_fields(variant.shape))},
         {"disc", disc},
         {"variant", variant.name}}));
  }

  const syntax::Generics with_enum_lifetime =
      syntax::with_lifetime(item.generics, quote("'__vexil_enum"));
  // Default binding matches a reference against the value patterns, but a
  // reference to an empty enum is only seen to be uninhabited through `*`.
  const TokenStream by_ref = item.variants.empty() ? quote("*__vexil_val") : quote("__vexil_val");

  return quote(R"(
      #[doc = r" Auto-generated discriminant enum variants"]
      #[derive(Clone, Copy, Debug, PartialEq, Eq, #(#derives),*)]
      #repr
      #(#[#others])*
      #dvis enum #disc { #(#variants),* }

      impl #impl_generics ::core::convert::From<#name #ty_generics> for #disc #where_clause {
          fn from(__vexil_val: #name #ty_generics) -> #disc {
              match __vexil_val { #(#arms),* }
          }
      }

      impl #impl_generics_enum ::core::convert::From<&'__vexil_enum #name #ty_generics>
          for #disc #where_clause {
          fn from(__vexil_val: &'__vexil_enum #name #ty_generics) -> #disc {
              match #by_ref { #(#arms),* }
          }
      }
  )",
               ctx.shared(),
               {{"derives", props.discriminant_derives},
                {"repr", repr},
                {"others", props.discriminant_others},
                {"dvis", dvis},
                {"disc", disc},
                {"variants", std::move(variants)},
                {"impl_generics_enum", syntax::split_for_impl(with_enum_lifetime).impl_generics},
                {"by_ref", by_ref},
                {"arms", std::move(arms)}});
}

}  // namespace vexil::macros
