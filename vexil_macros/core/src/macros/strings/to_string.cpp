#include "macros/strings/to_string.h"

#include <vector>

#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

TokenStream to_string_inner(const syntax::InputItem& item) {
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();
  const helpers::VexilTypeProperties type_props = helpers::get_type_properties(item);
  const helpers::ItemContext ctx(item, type_props);

  std::vector<TokenStream> arms;
  bool any_disabled = false;
  for (const syntax::EnumVariant& variant : item.variants) {
    const helpers::VexilVariantProperties props = helpers::get_variant_properties(variant);
    if (props.disabled) {
      any_disabled = true;
      continue;
    }
    if (!props.to_string && props.default_) {
      if (!helpers::is_newtype(variant)) throw helpers::default_variant_error(variant.tokens);
      arms.push_back(quote("#pattern => ::std::string::String::from(s)",
                           {{"pattern", helpers::variant_path(item, variant, quote("(ref s)"))}}));
      continue;
    }
    arms.push_back(quote("#pattern => ::std::string::String::from(#lit)",
                         {{"pattern", helpers::variant_path(
                                          item, variant, helpers::ignore_fields(variant.shape))},
                          {"lit", props.get_preferred_name(type_props.case_style,
                                                           type_props.prefix)}}));
  }
  if (any_disabled) {
    arms.push_back(quote(R"(_ => panic!("to_string() called on disabled variant."))"));
  }

  return quote(R"(
      #[allow(clippy::use_self)]
      impl #impl_generics ::std::string::ToString for #name #ty_generics #where_clause {
          fn to_string(&self) -> ::std::string::String {
              match *self { #(#arms),* }
          }
      }
  )",
               ctx.shared(), {{"arms", std::move(arms)}});
}

}  // namespace vexil::macros
