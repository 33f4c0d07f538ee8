/*
 * Writes the `EnumCount` impl of an enum, with the number of variants worked out during expansion
 * and inserted as a literal.
 */
#include "macros/enum_count.h"

#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/prelude.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

syntax::TokenStream enum_count_inner(const syntax::InputItem& item) {
  const helpers::EnumPrelude prelude(item);
  const helpers::ItemContext& ctx = prelude.ctx();
  // The prelude is built without keep_disabled, so disabled variants are already left out: three
  // variants with one disabled give 2.
  const std::uint64_t count = prelude.variants().size();

  return syntax::quote(R"(
    #[automatically_derived]
    impl #impl_generics #krate::EnumCount for #name #ty_generics #where_clause {
        const COUNT: ::core::primitive::usize = #count;
    }
  )",
                       ctx.shared(), {{"count", syntax::usize_literal(count)}});
}

}  // namespace vexil::macros
