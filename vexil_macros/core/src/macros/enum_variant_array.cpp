/*
 * Generates a `VariantArray` impl whose `VARIANTS` constant holds a value of the enum for each
 * variant the prelude yields, written as the variant's path.
 */
#include "macros/enum_variant_array.h"

#include "base/list.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/type_props.h"
#include "syntax/quote.h"

namespace vexil::macros {

syntax::TokenStream static_variants_array_inner(const syntax::InputItem& item) {
  // Variant attributes play no part here, so they are not read (nor checked).
  const helpers::EnumPrelude prelude(
      item, {.variant_attributes = helpers::EnumPrelude::Attributes::Skip, .keep_disabled = true});
  const helpers::ItemContext& ctx = prelude.ctx();

  List<syntax::TokenStream> values;
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    // A variant with fields has no single value to list, so the first one ends the whole derive
    // with an error. Disabled variants are kept above, so they must be unit variants too.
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
