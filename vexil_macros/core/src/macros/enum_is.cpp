#include "macros/enum_is.h"

#include "base/list.h"
#include "base/str.h"
#include "helpers/case_style.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/prelude.h"
#include "helpers/variant_props.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

TokenStream enum_is_inner(const syntax::InputItem& item) {
  // The enum-level attributes are not this derive's to read. A malformed
  // variant attribute is reported here too: skipping the variant would drop
  // its predicate without a word.
  const helpers::EnumPrelude prelude(item,
                                     {.enum_attributes = helpers::EnumPrelude::Attributes::Skip});

  List<TokenStream> methods;
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    const syntax::Ident is_name = syntax::make_ident("is_" + helpers::snakify(variant.name.text));
    const syntax::Literal doc =
        syntax::string_literal({"Returns [true] if the enum is [", item.name.text,
                                "::", variant.name.text, "] otherwise [false]"});
    methods.push_back(quote(
        R"(
        #[must_use]
        #[inline]
        #[doc = #doc]
        pub const fn #is_name(&self) -> ::core::primitive::bool {
            match self {
                &#name::#variant { .. } => true,
                _ => false
            }
        }
    )",
        {{"doc", doc}, {"is_name", is_name}, {"name", item.name}, {"variant", variant.name}}));
  }

  const helpers::ItemContext& ctx = prelude.ctx();
  // `#[automatically_derived]` is for trait impls; the enum's lifetimes may
  // appear only once in this header.
  return quote(R"(
      #[allow(single_use_lifetimes)]
      impl #impl_generics #name #ty_generics #where_clause {
          #(#methods)*
      }
  )",
               ctx.shared(), {{"methods", std::move(methods)}});
}

}  // namespace vexil::macros
