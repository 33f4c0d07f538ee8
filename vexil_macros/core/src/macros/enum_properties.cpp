#include "macros/enum_properties.h"

#include <utility>

#include "base/list.h"
#include "base/str.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

TokenStream enum_properties_inner(const syntax::InputItem& item) {
  const helpers::EnumPrelude prelude(item);
  const helpers::ItemContext& ctx = prelude.ctx();

  List<TokenStream> variant_arms;
  const bool any_disabled = prelude.any_disabled();
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    const helpers::VexilVariantProperties& props = record.props;
    // Of a repeated key the first value answers; the later arms would be
    // unreachable patterns in the user's crate, so they are not written.
    List<TokenStream> key_arms;
    List<StringView> keys;
    for (const auto& [key, value] : props.string_props) {
      bool repeated = false;
      for (StringView earlier : keys) repeated = repeated || earlier == key.text;
      if (repeated) continue;
      keys.push_back(key.text);
      key_arms.push_back(quote("#key => ::core::option::Option::Some(#value)",
                               {{"key", key.literal}, {"value", value.literal}}));
    }
    variant_arms.push_back(quote(
        R"(
        &#pattern => {
            match __vexil_prop {
                #(#key_arms,)*
                _ => ::core::option::Option::None
            }
        }
    )",
        {{"pattern", helpers::variant_pattern(item, variant)}, {"key_arms", std::move(key_arms)}}));
  }
  if (any_disabled) variant_arms.push_back(quote("_ => ::core::option::Option::None"));

  // An enum without variants has no arm to see through the reference, and
  // `match self {}` on a reference is not exhaustive: match the value.
  const TokenStream matched = item.variants.empty() ? quote("*self") : quote("self");

  return quote(R"(
      #[automatically_derived]
      impl #impl_generics #krate::EnumProperty for #name #ty_generics #where_clause {
          fn get_str(&self, __vexil_prop: &::core::primitive::str) -> ::core::option::Option<&'static ::core::primitive::str> {
              match #matched { #(#variant_arms),* }
          }
      }
  )",
               ctx.shared(), {{"matched", matched}, {"variant_arms", std::move(variant_arms)}});
}

}  // namespace vexil::macros
