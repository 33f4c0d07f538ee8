#include "macros/strings/to_string.h"

#include <vector>

#include "helpers/diagnostics.h"
#include "helpers/patterns.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

TokenStream to_string_inner(const syntax::InputItem& item) {
  const syntax::GenericsSplit g = syntax::split_for_impl(item.generics);
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();
  const helpers::VexilTypeProperties type_props = helpers::get_type_properties(item);

  std::vector<TokenStream> arms;
  for (const syntax::EnumVariant& variant : item.variants) {
    const helpers::VexilVariantProperties props = helpers::get_variant_properties(variant);
    if (props.disabled) continue;
    if (!props.to_string && props.default_) {
      if (!helpers::is_newtype(variant)) throw helpers::default_variant_error(variant.tokens);
      arms.push_back(quote("#name::#variant(ref s) => ::std::string::String::from(s)",
                           {{"name", item.name}, {"variant", variant.name}}));
      continue;
    }
    arms.push_back(quote("#name::#variant #rest => ::std::string::String::from(#lit)",
                         {{"name", item.name},
                          {"variant", variant.name},
                          {"rest", helpers::ignore_fields(variant.shape)},
                          {"lit", props.get_preferred_name(type_props.case_style,
                                                           type_props.prefix)}}));
  }
  if (arms.size() < item.variants.size()) {
    arms.push_back(quote(R"(_ => panic!("to_string() called on disabled variant."))"));
  }

  return quote(R"(
      #[allow(clippy::use_self)]
      impl #impl_generics ::std::string::ToString for #name #ty_generics #where_clause {
          fn to_string(&self) -> ::std::string::String {
              match *self { #arms }
          }
      }
  )",
               {{"impl_generics", g.impl_generics},
                {"name", item.name},
                {"ty_generics", g.ty_generics},
                {"where_clause", g.where_clause},
                {"arms", syntax::join_comma(arms)}});
}

}  // namespace vexil::macros
