#include "macros/from_repr.h"

#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "list.h"
#include "optional.h"
#include "str.h"
#include "syntax/cursor.h"
#include "syntax/ident.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

namespace {

constexpr StringView kReprIntegerTypes[] = {"u8", "u16", "u32", "u64", "usize",
                                            "i8", "i16", "i32", "i64", "isize"};

// The identifier of a path's last segment: the last identifier at the top
// level that starts the path or follows `::` (generic arguments skipped).
const syntax::Ident* repr_last_segment(const TokenStream& path) {
  const syntax::Ident* last = nullptr;
  int depth = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const syntax::TokenTree& token = path[i];
    const bool after_arrow = i > 0 && path[i - 1].is_punct('-');
    if (token.is_punct('<')) ++depth;
    if (token.is_punct('>') && !after_arrow) --depth;
    const bool segment_start = i == 0 || path[i - 1].is_punct(':');
    if (depth == 0 && token.ident() != nullptr && segment_start) last = token.ident();
  }
  return last;
}

// The `#[repr(...)]` contents when they are one path type naming an integer
// type `from_repr` can take, as written; nothing otherwise (`C`, `C, u8`,
// `u128`).
Optional<TokenStream> integer_repr(const TokenStream& repr_tokens) {
  syntax::Cursor cursor(repr_tokens);
  TokenStream path;
  try {
    path = cursor.parse_path();
    cursor.expect_end();
  } catch (const syntax::Diagnostic&) {
    // Anything but a lone path names no integer type.
    return none;
  }
  const syntax::Ident* segment = repr_last_segment(path);
  for (StringView name : kReprIntegerTypes) {
    if (segment != nullptr && segment->text == name) return path;
  }
  return none;
}

}  // namespace

TokenStream filter_by_rust_version(TokenStream tokens) { return tokens; }

TokenStream from_repr_inner(const syntax::InputItem& item) {
  TokenStream repr_ty = quote("usize");
  helpers::VexilTypeProperties type_props;
  try {
    type_props = helpers::get_type_properties(item);
    if (type_props.repr_tokens) {
      if (Optional<TokenStream> ty = integer_repr(*type_props.repr_tokens)) repr_ty = *ty;
    }
  } catch (const syntax::Diagnostic&) {
    // The enum's own attributes matter here only for the repr; a malformed
    // one is for the derives that read it to report, and leaves `usize`.
  }
  if (!syntax::lifetimes(item.generics).empty()) throw helpers::lifetime_error();
  if (item.kind != syntax::ItemKind::Enum) throw helpers::non_enum_error();

  // One constant per variant, disabled or not, so that an implicit value
  // counts on from its predecessor as the compiler numbers them.
  List<TokenStream> consts;
  List<TokenStream> arms;
  bool has_data = false;
  Optional<syntax::Ident> previous;
  for (const syntax::EnumVariant& variant : item.variants) {
    const bool disabled = helpers::get_variant_properties(variant).disabled.has_value();
    const syntax::Ident const_name = syntax::suffixed_ident(variant.name, "_DISCRIMINANT");
    TokenStream value = variant.discriminant ? *variant.discriminant
                        : previous           ? quote("#previous + 1", {{"previous", *previous}})
                                             : quote("0");
    consts.push_back(
        quote(R"(
        #[allow(non_upper_case_globals)]
        const #const_name: #repr_ty = #value;
    )",
              {{"const_name", const_name}, {"repr_ty", repr_ty}, {"value", std::move(value)}}));
    if (!disabled) {
      // Default::default() is no const fn: fields make `from_repr` non-const.
      has_data = has_data || variant.shape != syntax::FieldShape::Unit;
      arms.push_back(quote(
          "__vexil_v if __vexil_v == #const_name => ::core::option::Option::Some(#value)",
          {{"const_name", const_name},
           {"value", helpers::variant_path(item, variant, helpers::default_fields(variant))}}));
    }
    previous = const_name;
  }
  const TokenStream constness = has_data ? TokenStream{} : filter_by_rust_version(quote("const"));
  const helpers::ItemContext ctx(item, type_props);

  return quote(R"(
      #[allow(clippy::use_self)]
      impl #impl_generics #name #ty_generics #where_clause {
          #[doc = "Try to create [Self] from the raw representation"]
          #vis #constness fn from_repr(__vexil_discriminant: #repr_ty)
              -> Option<#name #ty_generics> {
              #(#consts)*
              match __vexil_discriminant {
                  #(#arms,)*
                  _ => ::core::option::Option::None
              }
          }
      }
  )",
               ctx.shared(),
               {{"constness", constness},
                {"repr_ty", repr_ty},
                {"consts", std::move(consts)},
                {"arms", std::move(arms)}});
}

}  // namespace vexil::macros
