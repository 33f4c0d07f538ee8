#include "macros/enum_try_as.h"

#include "helpers/case_style.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/variant_props.h"
#include "list.h"
#include "str.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

TokenStream enum_try_as_inner(const syntax::InputItem& item) {
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();

  List<TokenStream> methods;
  for (const syntax::EnumVariant& variant : item.variants) {
    if (variant.shape != syntax::FieldShape::Unnamed || !helpers::kept_if_well_formed(variant)) {
      continue;
    }
    // Field i is bound as `__vexil_` followed by i + 1 times `x`.
    List<TokenStream> types;
    List<TokenStream> bindings;
    for (const syntax::VariantField& field : variant.fields) {
      types.push_back(field.ty);
      bindings.push_back(
          TokenStream{syntax::make_ident("__vexil_" + String(bindings.size() + 1, 'x'))});
    }
    const String snake = helpers::snakify(variant.name.text);
    methods.push_back(quote(R"(
        #[must_use]
        #[inline]
        pub fn #try_name(self) -> ::core::option::Option<( #(#types),* )> {
            match self {
                #name::#variant( #(#bindings),* ) =>
                    ::core::option::Option::Some(( #(#bindings),* )),
                _ => ::core::option::Option::None
            }
        }
        #[must_use]
        #[inline]
        pub const fn #ref_name(&self) -> ::core::option::Option<( #(&#types),* )> {
            match self {
                #name::#variant( #(#bindings),* ) =>
                    ::core::option::Option::Some(( #(#bindings),* )),
                _ => ::core::option::Option::None
            }
        }
        #[must_use]
        #[inline]
        pub fn #mut_name(&mut self) -> ::core::option::Option<( #(&mut #types),* )> {
            match self {
                #name::#variant( #(#bindings),* ) =>
                    ::core::option::Option::Some(( #(#bindings),* )),
                _ => ::core::option::Option::None
            }
        }
    )",
                            {{"try_name", syntax::make_ident("try_as_" + snake)},
                             {"ref_name", syntax::make_ident("try_as_" + snake + "_ref")},
                             {"mut_name", syntax::make_ident("try_as_" + snake + "_mut")},
                             {"types", std::move(types)},
                             {"bindings", std::move(bindings)},
                             {"name", item.name},
                             {"variant", variant.name}}));
  }

  // The enum-level attributes are not this derive's to read.
  const helpers::ItemContext ctx(item);
  return quote(R"(
      impl #impl_generics #name #ty_generics #where_clause {
          #(#methods)*
      }
  )",
               ctx.shared(), {{"methods", std::move(methods)}});
}

}  // namespace vexil::macros
