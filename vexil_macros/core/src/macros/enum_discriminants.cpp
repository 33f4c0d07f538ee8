/*
 * Writes a companion enum that has the variants of the source enum without their fields, and
 * `From` impls that convert to it by value and by reference. One walk over the variants builds
 * both the companion's variants and the match arms, and the two impls share those arms. Name and
 * visibility come from the type record when set there, else from the source enum. A faulty
 * pass-through attribute on a variant is reported and dropped, so the rest is still generated.
 */
#include "macros/enum_discriminants.h"

#include "base/list.h"
#include "base/str.h"
#include "helpers/copied_tokens.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/type_props.h"
#include "syntax/attr.h"
#include "syntax/diagnostic.h"
#include "syntax/generics.h"
#include "syntax/ident.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

namespace {

// Variant attributes the companion's variant carries as written.
bool companion_keeps_as_written(const syntax::Attribute& attr) {
  // Attributes outside this list are not copied. A helper attribute of some other derive, for
  // example, would be refused on a companion that lacks that derive.
  static constexpr StringView kKept[] = {"doc", "cfg", "allow", "deny"};
  for (StringView name : kKept) {
    if (syntax::path_is(attr, name)) return true;
  }
  return false;
}

// A variant's `#[vexil_discriminants(«contents»)]` as the attribute
// `#[«contents»]`. One that is no pass-through attribute is reported and
// left out, so that the companion enum is still written.
TokenStream unwrap_discriminants_attribute(const syntax::Attribute& attr) {
  // The throw for an empty list is caught just below, so it is reported in the same way as an
  // error from require_list. The empty stream returned then adds nothing to the variant's
  // attributes. On success, `#[vexil_discriminants(doc(hidden))]` becomes `#[doc(hidden)]`.
  try {
    const TokenStream& contents = syntax::require_list(attr);
    if (contents.empty()) {
      throw helpers::vexil_discriminants_passthrough_error(syntax::to_tokens(attr.args));
    }
    return quote("#[#contents]", {{"contents", contents}});
  } catch (const syntax::Diagnostic& d) {
    syntax::report(d);
    return {};
  }
}

// The repr of the companion: the enum's hints (seen through the invisible
// group of a `macro_rules!` fragment), less `C` when an integer hint is
// among them. The companion has no fields, where `C` with an integer type
// is refused, and the integer type alone fixes its layout.
TokenStream companion_repr(const TokenStream& written) {
  // Starting with one empty item keeps back() valid from the first token on. Only top-level commas
  // split, since a parenthesised group is a single token.
  List<TokenStream> items(1, TokenStream{});
  for (const syntax::TokenTree& token : helpers::without_invisible_groups(written)) {
    if (token.is_punct(',')) {
      items.emplace_back();
    } else {
      items.back().push_back(token);
    }
  }
  // Empty input or a trailing comma leaves an empty last item, which would otherwise print as a
  // stray hint.
  if (items.back().empty()) items.pop_back();
  const auto is_hint = [](const TokenStream& item, StringView name) {
    // The size test keeps hints with arguments from matching: `align(8)` is two tokens, a name and
    // a group.
    return item.size() == 1 && item[0].is_ident(name);
  };
  static constexpr StringView kIntegers[] = {"u8", "u16", "u32", "u64", "u128", "usize",
                                             "i8", "i16", "i32", "i64", "i128", "isize"};
  // Needs a full pass before any hint is dropped, because `C` may stand ahead of the integer. `C,
  // u8` becomes `u8`, while `C` alone and `u8, align(8)` stay as they are.
  bool integer = false;
  for (const TokenStream& item : items) {
    for (StringView name : kIntegers) {
      integer = integer || is_hint(item, name);
    }
  }
  List<TokenStream> kept;
  for (TokenStream& item : items) {
    if (!(integer && is_hint(item, "C"))) kept.push_back(std::move(item));
  }
  return quote("#[repr( #(#hints),* )]", {{"hints", std::move(kept)}});
}

}  // namespace

// Disabled variants are kept because the generated matches have no wildcard arm: each variant of
// the source enum needs a counterpart to convert to.
TokenStream enum_discriminants_inner(const syntax::InputItem& item) {
  // The variants' `vexil` attributes play no part here.
  const helpers::EnumPrelude prelude(
      item, {.variant_attributes = helpers::EnumPrelude::Attributes::Skip, .keep_disabled = true});
  const helpers::VexilTypeProperties& props = prelude.type();
  const helpers::ItemContext& ctx = prelude.ctx();

  const syntax::Ident disc = props.discriminant_name
                                 ? *props.discriminant_name
                                 : syntax::suffixed_ident(item.name, "Discriminants");
  // Both branches name existing objects, so this binds to the record's or the item's tokens
  // without a copy; both live until the final quote.
  const TokenStream& dvis = props.discriminant_vis ? *props.discriminant_vis : item.vis;
  const TokenStream repr = props.repr_tokens ? companion_repr(*props.repr_tokens) : TokenStream{};

  List<TokenStream> variants;
  List<TokenStream> arms;
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    List<TokenStream> attrs;
    for (const syntax::Attribute& attr : variant.attrs) {
      if (syntax::path_is(attr, "vexil_discriminants")) {
        attrs.push_back(unwrap_discriminants_attribute(attr));
      } else if (companion_keeps_as_written(attr)) {
        attrs.push_back(attr.tokens);
      }
    }
    // An explicit value is repeated so that the companion has the same number, for example `= 5`.
    // Without one nothing is printed, and the compiler counts on from the variant before.
    const TokenStream discriminant =
        variant.discriminant
            ? quote("= #expr", {{"expr", helpers::as_written(*variant.discriminant)}})
            : TokenStream{};
    variants.push_back(
        quote("#attrs #variant #discriminant", {{"attrs", syntax::concat(std::move(attrs))},
                                                {"variant", variant.name},
                                                {"discriminant", discriminant}}));
    // The right-hand side is only a path and uses no field of the source variant, so the same arm
    // works for an owned value and for a reference.
    arms.push_back(
        quote("#pattern => #disc::#variant", {{"pattern", helpers::variant_pattern(item, variant)},
                                              {"disc", disc},
                                              {"variant", variant.name}}));
  }

  // The borrow in the reference impl needs a lifetime that does not clash with one the enum
  // declares. It is added to the generics of that impl only; the enum's own type arguments and
  // where clause are used unchanged, as the new lifetime is no parameter of the enum.
  const TokenStream lifetime = syntax::fresh_lifetime(item.generics);
  const syntax::Generics with_enum_lifetime = syntax::with_lifetime(item.generics, lifetime);
  // Default binding matches a reference against the value patterns, but a
  // reference to an empty enum is only seen to be uninhabited through `*`.
  const TokenStream by_ref = item.variants.empty() ? quote("*__vexil_val") : quote("__vexil_val");

  // The comma after `Eq` stands even when the user adds no derives, as Rust accepts a trailing
  // comma there. An enum without a repr passes an empty stream, so that line vanishes.
  return quote(R"(
      #[doc = r" Auto-generated discriminant enum variants"]
      #[derive(
          ::core::clone::Clone,
          ::core::marker::Copy,
          ::core::fmt::Debug,
          ::core::cmp::PartialEq,
          ::core::cmp::Eq,
          #(#derives),*
      )]
      #repr
      #(#[#others])*
      #dvis enum #disc { #(#variants),* }

      #[automatically_derived]
      impl #impl_generics ::core::convert::From<#name #ty_generics> for #disc #where_clause {
          fn from(__vexil_val: #name #ty_generics) -> #disc {
              match __vexil_val { #(#arms),* }
          }
      }

      #[automatically_derived]
      impl #impl_generics_enum ::core::convert::From<&#lifetime #name #ty_generics>
          for #disc #where_clause {
          fn from(__vexil_val: &#lifetime #name #ty_generics) -> #disc {
              match #by_ref { #(#arms),* }
          }
      }
  )",
               ctx.shared(),
               {{"derives", props.discriminant_derives},
                {"repr", repr},
                {"others", props.discriminant_others},
                {"dvis", dvis},
                {"disc", disc},
                {"variants", std::move(variants)},
                {"impl_generics_enum", syntax::split_for_impl(with_enum_lifetime).impl_generics},
                {"lifetime", lifetime},
                {"by_ref", by_ref},
                {"arms", std::move(arms)}});
}

}  // namespace vexil::macros
