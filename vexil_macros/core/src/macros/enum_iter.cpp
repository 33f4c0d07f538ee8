/*
 * Generates the Rust code for an iterator struct over an enum's variants and the trait impls
 * around it. The variants that are not disabled become numbered arms of a private `get`, and the
 * generated struct stores just two counters: `idx`, the variants taken from the front, and
 * `back_idx`, those taken from the back. `next` goes through `nth`, `len` through `size_hint`, and
 * both ends fetch values with `get`. The iterator is exhausted once the two counters together
 * reach the number of arms.
 */
#include "macros/enum_iter.h"

#include "base/list.h"
#include "base/str.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/ident.h"
#include "syntax/literal.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

// With three variants, `next` sets `idx` to 1 and gets arm 0, `next_back` sets `back_idx` to 1 and
// gets arm 3 - 1 = 2, and another `next` gets arm 1. The call after that finds 3 + 1 > 3, sets
// `idx` to 3 and returns `None`. Pinning the counter to the count keeps later calls at `None`,
// which `FusedIterator` promises.
TokenStream enum_iter_inner(const syntax::InputItem& item) {
  // Lifetime parameters are turned away here, so the marker built below has to mention type
  // parameters alone.
  const helpers::EnumPrelude prelude(item,
                                     {.reject_lifetimes = true, .attributes_before_checks = true});
  const syntax::Literal doc =
      syntax::string_literal({"An iterator over the variants of [", item.name.text, "]"});

  // The marker stands for every type parameter, so that the iterator has
  // the enum's generics; each is wrapped in a marker of its own, which is
  // sized whatever the parameter's bounds (`T: ?Sized`). Const parameters
  // need no marker.
  List<TokenStream> type_params;
  // Rust rejects a struct with an unused type parameter, and the two counters mention none, so the
  // marker must name every one of them.
  for (const syntax::GenericParam* param : syntax::type_params(item.generics)) {
    type_params.push_back(param->name);
  }
  // `E<T, U>` gives `<(PhantomData<T>, PhantomData<U>,)>`, and an enum without type parameters
  // gives `<()>`, so the struct template needs no special case.
  const TokenStream phantom = quote("<( #(::core::marker::PhantomData<#params>,)* )>",
                                    {{"params", std::move(type_params)}});

  const helpers::ItemContext& ctx = prelude.ctx();
  const TokenStream self_type = quote("#name #ty_generics", ctx.shared());

  // Variant k of those not disabled, for k counted from 0.
  List<TokenStream> arms;
  // Disabled variants leave no gap in the numbering: of `A`, disabled `B` and `C`, `C` is arm 1.
  // The counter arithmetic relies on this.
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    // The list's size before the push is the index of the new arm, so the first is 0.
    arms.push_back(quote(
        "#k => ::core::option::Option::Some(#value)",
        {{"k", syntax::usize_literal(arms.size())},
         {"value",
          helpers::variant_path(item, variant, helpers::default_fields(variant, self_type))}}));
  }
  // Must equal the number of arms, since `next_back` gets arm `count - back_idx`. An exhausted
  // iterator can hold `idx` = 3 and `back_idx` = 1 for a count of 3, which is why `size_hint`
  // compares before it subtracts: 3 - 3 - 1 would underflow. An empty enum has count 0 and yields
  // `None` at once.
  const syntax::Literal count = syntax::usize_literal(arms.size());

  // `Color` gives `ColorIter`, declared beside the enum, so the user's module cannot have another
  // type of that name.
  const syntax::Ident iter = syntax::suffixed_ident(item.name, "Iter");
  // The name as the compiler prints the type (without `r#`).
  const syntax::Literal debug_name = syntax::string_literal(String(syntax::unraw(iter)));

  // `nth` saturates: a skip as large as usize::MAX must neither overflow nor
  // wrap round to a variant already taken.
  return quote(R"(
      #[doc = #doc]
      #[allow(missing_copy_implementations,)]
      #vis struct #iter #impl_generics {
          idx: ::core::primitive::usize,
          back_idx: ::core::primitive::usize,
          marker: ::core::marker::PhantomData #phantom,
      }

      #[automatically_derived]
      impl #impl_generics ::core::fmt::Debug for #iter #ty_generics #where_clause {
          fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
              let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, #debug_name);
              ::core::fmt::DebugStruct::field(
                  &mut __vexil_s, "len", &::core::iter::ExactSizeIterator::len(self));
              ::core::fmt::DebugStruct::finish(&mut __vexil_s)
          }
      }

      impl #impl_generics #iter #ty_generics #where_clause {
          fn get(&self, __vexil_idx: ::core::primitive::usize)
              -> ::core::option::Option<#name #ty_generics> {
              match __vexil_idx {
                  #(#arms,)*
                  _ => ::core::option::Option::None
              }
          }
      }

      #[automatically_derived]
      impl #impl_generics #krate::IntoEnumIterator for #name #ty_generics #where_clause {
          type Iterator = #iter #ty_generics;
          fn iter() -> #iter #ty_generics {
              #iter { idx: 0, back_idx: 0, marker: ::core::marker::PhantomData, }
          }
      }

      #[automatically_derived]
      impl #impl_generics ::core::iter::Iterator for #iter #ty_generics #where_clause {
          type Item = #name #ty_generics;
          fn next(&mut self) -> ::core::option::Option<#name #ty_generics> {
              ::core::iter::Iterator::nth(self, 0)
          }
          fn size_hint(&self) -> (
              ::core::primitive::usize,
              ::core::option::Option<::core::primitive::usize>,
          ) {
              let __vexil_t = if self.idx + self.back_idx >= #count {
                  0
              } else {
                  #count - self.idx - self.back_idx
              };
              (__vexil_t, ::core::option::Option::Some(__vexil_t))
          }
          fn nth(&mut self, __vexil_n: ::core::primitive::usize)
              -> ::core::option::Option<#name #ty_generics> {
              let __vexil_idx = ::core::primitive::usize::saturating_add(
                  ::core::primitive::usize::saturating_add(self.idx, __vexil_n), 1);
              if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > #count {
                  self.idx = #count;
                  ::core::option::Option::None
              } else {
                  self.idx = __vexil_idx;
                  <Self>::get(self, __vexil_idx - 1)
              }
          }
      }

      #[automatically_derived]
      impl #impl_generics ::core::iter::ExactSizeIterator for #iter #ty_generics #where_clause {
          fn len(&self) -> ::core::primitive::usize {
              ::core::iter::Iterator::size_hint(self).0
          }
      }

      #[automatically_derived]
      impl #impl_generics ::core::iter::DoubleEndedIterator for #iter #ty_generics
          #where_clause {
          fn next_back(&mut self) -> ::core::option::Option<#name #ty_generics> {
              let __vexil_back_idx = self.back_idx + 1;
              if self.idx + __vexil_back_idx > #count {
                  self.back_idx = #count;
                  ::core::option::Option::None
              } else {
                  self.back_idx = __vexil_back_idx;
                  <Self>::get(self, #count - self.back_idx)
              }
          }
      }

      #[automatically_derived]
      impl #impl_generics ::core::iter::FusedIterator for #iter #ty_generics #where_clause { }

      #[automatically_derived]
      impl #impl_generics ::core::clone::Clone for #iter #ty_generics #where_clause {
          fn clone(&self) -> #iter #ty_generics {
              #iter {
                  idx: self.idx,
                  back_idx: self.back_idx,
                  marker: ::core::marker::PhantomData,
              }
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
