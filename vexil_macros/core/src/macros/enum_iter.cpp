#include "macros/enum_iter.h"

#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "list.h"
#include "str.h"
#include "syntax/ident.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

TokenStream enum_iter_inner(const syntax::InputItem& item) {
  const helpers::VexilTypeProperties type_props = helpers::get_type_properties(item);
  const syntax::Literal doc =
      syntax::string_literal("An iterator over the variants of [" + item.name.text + "]");
  if (!syntax::lifetimes(item.generics).empty()) throw helpers::lifetime_error();

  // The marker stands for every type parameter, so that the iterator has
  // the enum's generics; const parameters need no marker.
  List<TokenStream> type_params;
  for (const syntax::GenericParam* param : syntax::type_params(item.generics)) {
    type_params.push_back(param->name);
  }
  const TokenStream phantom = quote("<( #(#params),* )>", {{"params", std::move(type_params)}});

  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();

  // Variant k of those not disabled, for k counted from 0.
  List<TokenStream> arms;
  for (const syntax::EnumVariant& variant : item.variants) {
    if (helpers::get_variant_properties(variant).disabled) continue;
    arms.push_back(
        quote("#k => ::core::option::Option::Some(#value)",
              {{"k", syntax::usize_literal(arms.size())},
               {"value", helpers::variant_path(item, variant, helpers::default_fields(variant))}}));
  }
  const syntax::Literal count = syntax::usize_literal(arms.size());

  const syntax::Ident iter = syntax::suffixed_ident(item.name, "Iter");
  // The name as the compiler prints the type (without `r#`).
  const syntax::Literal debug_name = syntax::string_literal(String(syntax::unraw(iter)));
  const helpers::ItemContext ctx(item, type_props);

  // `nth` saturates: a skip as large as usize::MAX must neither overflow nor
  // wrap round to a variant already taken.
  return quote(R"(
      #[doc = #doc]
      #[allow(missing_copy_implementations,)]
      #vis struct #iter #impl_generics {
          idx: usize,
          back_idx: usize,
          marker: ::core::marker::PhantomData #phantom,
      }

      impl #impl_generics ::core::fmt::Debug for #iter #ty_generics #where_clause {
          fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
              __vexil_f.debug_struct(#debug_name).field("len", &self.len()).finish()
          }
      }

      impl #impl_generics #iter #ty_generics #where_clause {
          fn get(&self, __vexil_idx: usize) -> ::core::option::Option<#name #ty_generics> {
              match __vexil_idx {
                  #(#arms,)*
                  _ => ::core::option::Option::None
              }
          }
      }

      impl #impl_generics #krate::IntoEnumIterator for #name #ty_generics #where_clause {
          type Iterator = #iter #ty_generics;
          fn iter() -> #iter #ty_generics {
              #iter { idx: 0, back_idx: 0, marker: ::core::marker::PhantomData, }
          }
      }

      impl #impl_generics Iterator for #iter #ty_generics #where_clause {
          type Item = #name #ty_generics;
          fn next(&mut self) -> ::core::option::Option<<Self as Iterator>::Item> {
              self.nth(0)
          }
          fn size_hint(&self) -> (usize, ::core::option::Option<usize>) {
              let __vexil_t = if self.idx + self.back_idx >= #count {
                  0
              } else {
                  #count - self.idx - self.back_idx
              };
              (__vexil_t, Some(__vexil_t))
          }
          fn nth(&mut self, __vexil_n: usize) -> ::core::option::Option<<Self as Iterator>::Item> {
              let __vexil_idx = self.idx.saturating_add(__vexil_n).saturating_add(1);
              if __vexil_idx.saturating_add(self.back_idx) > #count {
                  self.idx = #count;
                  ::core::option::Option::None
              } else {
                  self.idx = __vexil_idx;
                  self.get(__vexil_idx - 1)
              }
          }
      }

      impl #impl_generics ExactSizeIterator for #iter #ty_generics #where_clause {
          fn len(&self) -> usize {
              self.size_hint().0
          }
      }

      impl #impl_generics DoubleEndedIterator for #iter #ty_generics #where_clause {
          fn next_back(&mut self) -> ::core::option::Option<<Self as Iterator>::Item> {
              let __vexil_back_idx = self.back_idx + 1;
              if self.idx + __vexil_back_idx > #count {
                  self.back_idx = #count;
                  ::core::option::Option::None
              } else {
                  self.back_idx = __vexil_back_idx;
                  self.get(#count - self.back_idx)
              }
          }
      }

      impl #impl_generics ::core::iter::FusedIterator for #iter #ty_generics #where_clause { }

      impl #impl_generics Clone for #iter #ty_generics #where_clause {
          fn clone(&self) -> #iter #ty_generics {
              #iter { idx: self.idx, back_idx: self.back_idx, marker: self.marker.clone(), }
          }
      }
  )",
               ctx.shared(),
               {{"doc", doc},
                {"iter", iter},
                {"phantom", phantom},
                {"debug_name", debug_name},
                {"arms", std::move(arms)},
                {"count", count}});
}

}  // namespace vexil::macros
