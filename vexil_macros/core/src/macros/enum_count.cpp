#include "macros/enum_count.h"

#include "helpers/diagnostics.h"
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
  const helpers::VexilTypeProperties props = helpers::get_type_properties(item);
  const syntax::GenericsSplit g = syntax::split_for_impl(item.generics);

  return syntax::quote(R"(
    impl #impl_generics #krate::EnumCount for #name #ty_generics #where_clause {
        const COUNT: usize = #count;
    }
  )",
                       {{"impl_generics", g.impl_generics},
                        {"krate", helpers::crate_module_path(props)},
                        {"name", item.name},
                        {"ty_generics", g.ty_generics},
                        {"where_clause", g.where_clause},
                        {"count", syntax::usize_literal(count)}});
}

}  // namespace vexil::macros
