#include "macros/from_repr.h"

#include "base/list.h"
#include "base/optional.h"
#include "helpers/diagnostics.h"
#include "helpers/discriminants.h"
#include "helpers/item_context.h"
#include "helpers/prelude.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

TokenStream filter_by_rust_version(TokenStream tokens) { return tokens; }

TokenStream from_repr_inner(const syntax::InputItem& item) {
  // The enum's own `#[vexil(...)]` items are deliberately not read: none of
  // them means anything here, so a mistake in them is left to the derives
  // they are for. The repr is read from its own attributes.
  const helpers::EnumPrelude prelude(item,
                                     {.enum_attributes = helpers::EnumPrelude::Attributes::Skip,
                                      .keep_disabled = true,
                                      .reject_lifetimes = true});
  const Optional<TokenStream> integer = helpers::integer_repr(item);
  const TokenStream repr_ty = integer ? *integer : quote("::core::primitive::usize");
  const helpers::ItemContext& ctx = prelude.ctx();

  // One constant per variant, disabled or not, so that an implicit value
  // counts on from its predecessor as the compiler numbers them.
  helpers::Discriminants discriminants =
      helpers::discriminants(prelude, repr_ty, integer.has_value(), "FromRepr");
  List<TokenStream> arms;
  for (const helpers::DiscriminantCase& c : discriminants.cases) {
    arms.push_back(
        quote("__vexil_v if __vexil_v == #constant => ::core::option::Option::Some(#built)",
              {{"constant", c.constant}, {"built", c.built}}));
  }
  // Default::default() is no const fn: fields make `from_repr` non-const.
  const TokenStream constness =
      discriminants.has_data ? TokenStream{} : filter_by_rust_version(quote("const"));
  const TokenStream default_field_fn =
      discriminants.builds_fields ? helpers::default_field_function() : TokenStream{};

  return quote(R"(
      #[allow(clippy::use_self)]
      impl #impl_generics #name #ty_generics #where_clause {
          #[doc = "Try to create [Self] from the raw representation"]
          #vis #constness fn from_repr(discriminant: #repr_ty)
              -> ::core::option::Option<#name #ty_generics> {
              #default_field_fn
              #(#consts)*
              match discriminant {
                  #(#arms,)*
                  _ => ::core::option::Option::None
              }
          }
      }
  )",
               ctx.shared(),
               {{"constness", constness},
                {"repr_ty", repr_ty},
                {"default_field_fn", default_field_fn},
                {"consts", std::move(discriminants.constants)},
                {"arms", std::move(arms)}});
}

}  // namespace vexil::macros
