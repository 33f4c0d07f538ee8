#include "macros/enum_variant_array.h"

#include "base/list.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/type_props.h"
#include "syntax/quote.h"

namespace vexil::macros {

syntax::TokenStream static_variants_array_inner(const syntax::InputItem& item) {
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();
  const helpers::ItemContext ctx(item, helpers::get_type_properties(item));

  // Variant attributes play no part here, so they are not read (nor checked).
  List<syntax::TokenStream> values;
  for (const syntax::EnumVariant& variant : item.variants) {
    if (variant.shape != syntax::FieldShape::Unit) throw helpers::non_unit_variant_error();
    values.push_back(helpers::variant_path(item, variant));
  }
  return syntax::quote(R"(
      #[automatically_derived]
      impl #impl_generics #krate::VariantArray for #name #ty_generics #where_clause {
          const VARIANTS: &'static [Self] = &[#(#values),*];
      }
  )",
                       ctx.shared(), {{"values", std::move(values)}});
}

}  // namespace vexil::macros
