#include "macros/enum_variant_names.h"

#include "base/list.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/quote.h"

namespace vexil::macros {

syntax::TokenStream enum_variant_names_inner(const syntax::InputItem& item) {
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();
  const helpers::VexilTypeProperties type_props = helpers::get_type_properties(item);
  const helpers::ItemContext ctx(item, type_props);

  List<syntax::TokenStream> names;
  for (const syntax::EnumVariant& variant : item.variants) {
    names.push_back(
        syntax::to_tokens(helpers::get_variant_properties(variant)
                              .get_preferred_name(type_props.case_style, type_props.prefix)
                              .literal));
  }
  return syntax::quote(R"(
      #[automatically_derived]
      impl #impl_generics #krate::VariantNames for #name #ty_generics #where_clause {
          const VARIANTS: &'static [&'static ::core::primitive::str] = &[#(#names),*];
      }
  )",
                       ctx.shared(), {{"names", std::move(names)}});
}

}  // namespace vexil::macros
