#include "macros/from_repr.h"

#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"
#include "helpers/diagnostics.h"
#include "helpers/item_context.h"
#include "helpers/patterns.h"
#include "helpers/prelude.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/attr.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/quote.h"

namespace vexil::macros {

using syntax::quote;
using syntax::TokenStream;

namespace {

constexpr StringView kReprIntegerTypes[] = {"u8", "u16", "u32", "u64", "u128", "usize",
                                            "i8", "i16", "i32", "i64", "i128", "isize"};

// The integer type among the `#[repr(...)]` hints (`u8` of `C, u8`), as
// `::core::primitive::«type»` at the hint's span; none when no hint is one.
Optional<TokenStream> integer_repr(const TokenStream& repr_tokens) {
  for (std::size_t i = 0; i < repr_tokens.size(); ++i) {
    const syntax::Ident* hint = repr_tokens[i].ident();
    const bool alone = (i == 0 || repr_tokens[i - 1].is_punct(',')) &&
                       (i + 1 == repr_tokens.size() || repr_tokens[i + 1].is_punct(','));
    if (hint == nullptr || !alone) continue;
    for (StringView name : kReprIntegerTypes) {
      if (hint->text == name) return quote("::core::primitive::#ty", {{"ty", *hint}});
    }
  }
  return none;
}

// True when the expression is negative as written: `-1`, `(-1)`, or `-1`
// passed through a macro (a group without delimiters).
bool written_negative(const TokenStream& expression) {
  if (expression.empty()) return false;
  if (expression[0].is_punct('-')) return true;
  const syntax::Group* group = expression[0].group();
  return expression.size() == 1 && group != nullptr &&
         group->delimiter != syntax::Delimiter::Brace &&
         group->delimiter != syntax::Delimiter::Bracket && written_negative(group->stream);
}

}  // namespace

TokenStream filter_by_rust_version(TokenStream tokens) { return tokens; }

TokenStream from_repr_inner(const syntax::InputItem& item) {
  // The enum-level items are read for the crate path only, and their
  // mistakes are not this derive's to report: it needs none of the others.
  // The repr is read from its own attributes, whatever they say.
  const helpers::EnumPrelude prelude(item,
                                     {.enum_attributes = helpers::EnumPrelude::Attributes::Ignore,
                                      .keep_disabled = true,
                                      .reject_lifetimes = true,
                                      .attributes_before_checks = true});
  // The compiler joins the hints of every `#[repr(...)]`, so the integer
  // type may stand in any of them.
  Optional<TokenStream> integer;
  for (const syntax::Attribute& attr : item.attrs) {
    if (attr.style != syntax::AttrStyle::List || !syntax::path_is(attr, "repr")) continue;
    if (Optional<TokenStream> hint = integer_repr(attr.args.stream)) integer = std::move(hint);
  }
  const TokenStream repr_ty = integer ? *integer : quote("::core::primitive::usize");
  const helpers::ItemContext& ctx = prelude.ctx();
  const TokenStream self_type = quote("#name #ty_generics", ctx.shared());

  // One constant per variant, disabled or not, so that an implicit value
  // counts on from its predecessor as the compiler numbers them. They are
  // named by position: a name made from the variant's could be one that a
  // discriminant expression means as the user's own constant.
  List<TokenStream> consts;
  List<TokenStream> arms;
  bool has_data = false;
  Optional<syntax::Ident> previous;
  for (const helpers::VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    const bool disabled = record.props.disabled.has_value();
    if (!integer && variant.discriminant && written_negative(*variant.discriminant)) {
      throw syntax::Diagnostic::spanning(
          *variant.discriminant,
          "`FromRepr` takes a `usize` unless the enum has an integer `#[repr(...)]`: for a "
          "negative discriminant, add a signed one such as `#[repr(i32)]`");
    }
    const syntax::Ident const_name =
        syntax::make_ident("__vexil_discriminant_" + decimal(consts.size()));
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
           {"value",
            helpers::variant_path(item, variant, helpers::default_fields(variant, self_type))}}));
    }
    previous = const_name;
  }
  const TokenStream constness = has_data ? TokenStream{} : filter_by_rust_version(quote("const"));

  const TokenStream from_repr = quote(R"(
      #[allow(clippy::use_self)]
      impl #impl_generics #name #ty_generics #where_clause {
          #[doc = "Try to create [Self] from the raw representation"]
          #vis #constness fn from_repr(discriminant: #repr_ty)
              -> ::core::option::Option<#name #ty_generics> {
              #(#consts)*
              match discriminant {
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
  return from_repr;
}

}  // namespace vexil::macros
