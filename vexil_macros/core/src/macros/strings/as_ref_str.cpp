/*
 * Generates the impls that turn an enum value into its preferred name as a string. All of them
 * share the match arms built by `get_arms`, and differ in the trait and in how the matched value
 * is reached. Since the arms yield string literals, the same list fits a borrowed and a `'static`
 * return type.
 */
#include "macros/strings/as_ref_str.h"

#include "base/list.h"
#include "base/str.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/generics.h"
#include "syntax/ident.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

List<TokenStream> get_arms(const helpers::EnumPrelude& prelude) {
  const syntax::InputItem& item = prelude.item();
  const helpers::VexilTypeProperties& type_props = prelude.type();

  List<TokenStream> arms;
  // The loop below does not see disabled variants, so this flag is what tells that the arms will
  // not cover the whole enum.
  const bool any_disabled = prelude.any_disabled();
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    const helpers::VexilVariantProperties& props = record.props;
    arms.push_back(quote(
        "#pattern => #lit",
        {{"pattern", helpers::variant_pattern(item, variant)},
         {"lit", props.get_preferred_name(type_props.case_style, type_props.prefix).literal}}));
  }
  // It must come last, since a wildcard hides whatever follows it. With `A` enabled and `B`
  // disabled the match is the arm for `A`, then the panic. Without disabled variants it is left
  // out, and the named arms are exhaustive by themselves.
  if (any_disabled) {
    arms.push_back(quote(R"(
        _ => ::core::panic!("AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() \
                     called on disabled variant.",)
    )"));
  }
  return arms;
}

TokenStream as_ref_str_inner(const syntax::InputItem& item) {
  const helpers::EnumPrelude prelude(item);
  List<TokenStream> arms = get_arms(prelude);
  const helpers::ItemContext& ctx = prelude.ctx();
  return quote(R"(
      #[automatically_derived]
      impl #impl_generics ::core::convert::AsRef<::core::primitive::str> for #name #ty_generics #where_clause {
          fn as_ref(&self) -> &::core::primitive::str {
              match *self { #(#arms),* }
          }
      }
  )",
               ctx.shared(), {{"arms", std::move(arms)}});
}

// The arms are built before the mode is looked at, so both modes give the same names and the same
// panic for a disabled variant.
TokenStream as_static_str_inner(const syntax::InputItem& item, const StaticStrTrait& mode) {
  const helpers::EnumPrelude prelude(item);
  const List<TokenStream> arms = get_arms(prelude);
  const helpers::ItemContext& ctx = prelude.ctx();

  if (mode == StaticStrTrait::AsStaticRef) {
    return quote(R"(
        #[automatically_derived]
        impl #impl_generics #krate::AsStaticRef<::core::primitive::str> for #name #ty_generics #where_clause {
            fn as_static(&self) -> &'static ::core::primitive::str {
                match *self { #(#arms),* }
            }
        }
    )",
                 ctx.shared(), {{"arms", arms}});
  }

  // The impl for a reference needs a lifetime of its own for the borrow;
  // the impl for a value lends it to that one, so the arms exist once.
  const TokenStream lifetime = syntax::fresh_lifetime(item.generics);
  // Only the impl generics of this split are used. The enum's own type arguments still come from
  // the shared values, because the added lifetime belongs to the borrow and is no parameter of the
  // enum.
  const syntax::GenericsSplit with_lt =
      syntax::split_for_impl(syntax::with_lifetime(item.generics, lifetime));
  // The by-value impl calls the by-reference one on its local parameter. That borrow ends with the
  // call, but the result is `'static` and so may be returned.
  return quote(
      R"(
      #[automatically_derived]
      impl #impl_generics ::core::convert::From<#name #ty_generics> for &'static ::core::primitive::str #where_clause {
          fn from(__vexil_value: #name #ty_generics) -> &'static ::core::primitive::str {
              <&'static ::core::primitive::str as ::core::convert::From<&#name #ty_generics>>::from(&__vexil_value)
          }
      }
      #[automatically_derived]
      impl #impl_generics_lt ::core::convert::From<&#lifetime  #name #ty_generics>
          for &'static ::core::primitive::str #where_clause {
          fn from(__vexil_value: &#lifetime  #name #ty_generics) -> &'static ::core::primitive::str {
              match *__vexil_value { #(#arms),* }
          }
      }
  )",
      ctx.shared(),
      {{"impl_generics_lt", with_lt.impl_generics}, {"lifetime", lifetime}, {"arms", arms}});
}

}  // namespace vexil::macros
