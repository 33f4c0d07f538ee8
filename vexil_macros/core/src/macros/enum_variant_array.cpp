#include "macros/enum_variant_array.h"

#include <vector>

#include "helpers/diagnostics.h"
#include "helpers/type_props.h"
#include "syntax/quote.h"

namespace vexil::macros {

syntax::TokenStream static_variants_array_inner(const syntax::InputItem& item) {
  const syntax::GenericsSplit g = syntax::split_for_impl(item.generics);
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();
  const helpers::VexilTypeProperties type_props = helpers::get_type_properties(item);

  // Variant attributes play no part here, so they are not read (nor checked).
  std::vector<syntax::TokenStream> values;
  for (const syntax::EnumVariant& variant : item.variants) {
    if (variant.shape != syntax::FieldShape::Unit) throw helpers::non_unit_variant_error();
    values.push_back(
        syntax::quote("#name::#variant", {{"name", item.name}, {"variant", variant.name}}));
  }
  return syntax::quote(R"(
      impl #impl_generics #krate::VariantArray for #name #ty_generics #where_clause {
          const VARIANTS: &'static [Self] = &[#values];
      }
  )",
                       {{"impl_generics", g.impl_generics},
                        {"krate", helpers::crate_module_path(type_props)},
                        {"name", item.name},
                        {"ty_generics", g.ty_generics},
                        {"where_clause", g.where_clause},
                        {"values", syntax::join_comma(values)}});
}

}  // namespace vexil::macros
