#include "macros/strings/to_string.h"

#include "base/list.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/text_arms.h"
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

  helpers::TextArms arms;
  for (const syntax::EnumVariant& variant : item.variants) {
    const helpers::VexilVariantProperties props = helpers::get_variant_properties(variant);
    if (props.disabled) {
      arms.any_disabled = true;
      continue;
    }
    if (!props.to_string && props.default_) {
      if (!helpers::is_newtype(variant)) throw helpers::default_variant_error(variant.tokens);
      arms.add_result(helpers::variant_path(item, variant, quote("(ref __vexil_value)")),
                      quote("::core::convert::From::from(__vexil_value)"));
      continue;
    }
    arms.add_text(helpers::variant_path(item, variant, helpers::ignore_fields(variant.shape)),
                  props.get_preferred_name(type_props.case_style, type_props.prefix).literal);
  }

  return quote(
      R"(
      #[allow(clippy::use_self, clippy::to_string_trait_impl)]
      #[automatically_derived]
      impl #impl_generics #krate::__private::ToString for #name #ty_generics #where_clause {
          fn to_string(&self) -> #krate::__private::String {
              #body
          }
      }
  )",
      ctx.shared(),
      {{"body",
        arms.finish(quote("<#krate::__private::String as "
                          "::core::convert::From<&::core::primitive::str>>::from(__vexil_text)",
                          ctx.shared()),
                    quote(R"(::core::panic!("to_string() called on disabled variant."))"))}});
}

}  // namespace vexil::macros
