#include "macros/enum_count.h"

#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

syntax::TokenStream enum_count_inner(const syntax::InputItem& item) {
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();

  std::uint64_t count = 0;
  for (const syntax::EnumVariant& variant : item.variants) {
    if (!helpers::get_variant_properties(variant).disabled) ++count;
  }
  const helpers::ItemContext ctx(item, helpers::get_type_properties(item));

  return syntax::quote(R"(
    #[automatically_derived]
    impl #impl_generics #krate::EnumCount for #name #ty_generics #where_clause {
        const COUNT: ::core::primitive::usize = #count;
    }
  )",
                       ctx.shared(), {{"count", syntax::usize_literal(count)}});
}

}  // namespace vexil::macros
