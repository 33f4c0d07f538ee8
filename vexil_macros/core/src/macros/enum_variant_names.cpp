/*
 * Generates a `VariantNames` impl whose `VARIANTS` constant is a static slice of string literals,
 * one for each variant the prelude yields.
 */
#include "macros/enum_variant_names.h"

#include "base/list.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/prelude.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/quote.h"

namespace vexil::macros {

syntax::TokenStream enum_variant_names_inner(const syntax::InputItem& item) {
  // Disabled variants keep their names.
  const helpers::EnumPrelude prelude(item, {.keep_disabled = true});
  const helpers::VexilTypeProperties& type_props = prelude.type();
  const helpers::ItemContext& ctx = prelude.ctx();

  List<syntax::TokenStream> names;
  for (const helpers::VariantRecord& record : prelude.variants()) {
    // The name depends on the variant's own properties together with the enum's case style and
    // prefix. Fields are not looked at, so unit, tuple and struct variants are all listed alike.
    names.push_back(syntax::to_tokens(
        record.props.get_preferred_name(type_props.case_style, type_props.prefix).literal));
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
