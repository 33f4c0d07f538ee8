/*
 * Computes the discriminants of an enum as generated constants, one for each variant in
 * declaration order, with a case for each variant that is not disabled. `integer_repr` finds the
 * integer type the enum declares; `discriminants` takes a type and a flag saying whether it came
 * from such a declaration. The cases may build fields by calling a helper function, whose
 * definition `default_field_function` supplies, so output that uses those expressions needs that
 * definition in scope.
 */
#include "helpers/discriminants.h"

#include <utility>

#include "helpers/copied_tokens.h"
#include "helpers/patterns.h"
#include "helpers/variant_props.h"
#include "syntax/attr.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/quote.h"

namespace vexil::helpers {

using syntax::quote;
using syntax::TokenStream;

namespace {

constexpr StringView kReprIntegerTypes[] = {"u8", "u16", "u32", "u64", "u128", "usize",
                                            "i8", "i16", "i32", "i64", "i128", "isize"};

// The integer type among the hints of one `#[repr(...)]`.
Optional<TokenStream> integer_hint(const TokenStream& written) {
  // A type passed in through a macro is wrapped in an invisible group, and the loop below sees
  // only top-level identifiers.
  const TokenStream hints = without_invisible_groups(written);
  for (std::size_t i = 0; i < hints.size(); ++i) {
    const syntax::Ident* hint = hints[i].ident();
    // A hint counts only when it fills the whole space between commas. In `C, u8` the `u8` follows
    // a comma and ends the list, so it matches; in `align(8)` the word is followed by a group and
    // is passed over.
    const bool alone = (i == 0 || hints[i - 1].is_punct(',')) &&
                       (i + 1 == hints.size() || hints[i + 1].is_punct(','));
    if (hint == nullptr || !alone) continue;
    for (StringView name : kReprIntegerTypes) {
      // The full path keeps a user's own type named `u8` from being picked up, and reusing the
      // hint's identifier keeps its span.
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
  // Only a group that is the whole expression is looked into: `(-1)` counts as negative, `(-1) +
  // 2` does not.
  return expression.size() == 1 && group != nullptr &&
         group->delimiter != syntax::Delimiter::Brace &&
         group->delimiter != syntax::Delimiter::Bracket && written_negative(group->stream);
}

}  // namespace

Optional<TokenStream> integer_repr(const syntax::InputItem& item) {
  Optional<TokenStream> integer;
  for (const syntax::Attribute& attr : item.attrs) {
    if (attr.style != syntax::AttrStyle::List || !syntax::path_is(attr, "repr")) continue;
    // A later `#[repr(...)]` with an integer type replaces an earlier one; an attribute without
    // one, such as `#[repr(C)]`, leaves the result alone.
    if (Optional<TokenStream> hint = integer_hint(attr.args.stream)) integer = std::move(hint);
  }
  return integer;
}

Discriminants discriminants(const EnumPrelude& prelude, const TokenStream& repr_ty, bool integer,
                            StringView derive) {
  Discriminants out;
  const TokenStream self_type = quote("#name #ty_generics", prelude.ctx().shared());
  const syntax::Ident default_field = default_field_function_name();
  Optional<syntax::Ident> previous;
  for (const VariantRecord& record : prelude.variants()) {
    const syntax::EnumVariant& variant = *record.variant;
    const bool disabled = record.props.disabled.has_value();
    // This runs before disabled variants are set aside, so they are checked too. It sees only a
    // written minus sign; a negative value behind a named constant is left for the compiler to
    // judge.
    if (!integer && variant.discriminant && written_negative(*variant.discriminant)) {
      throw syntax::Diagnostic::spanning(
          *variant.discriminant,
          "`" + String(derive) +
              "` takes a `usize` unless the enum has an integer `#[repr(...)]`: for a "
              "negative discriminant, add a signed one such as `#[repr(i32)]`");
    }
    // Every variant adds one constant, disabled or not, so the number is the variant's position in
    // the enum.
    syntax::Ident constant =
        syntax::make_ident("__vexil_discriminant_" + decimal(out.constants.size()));
    // For `A = 5, B, C` the values are `5`, `__vexil_discriminant_0 + 1` and
    // `__vexil_discriminant_1 + 1`, that is 5, 6 and 7. Counting starts at 0 when the first
    // variant has no discriminant.
    TokenStream value = variant.discriminant ? as_written(*variant.discriminant)
                        : previous           ? quote("#previous + 1", {{"previous", *previous}})
                                             : quote("0");
    out.constants.push_back(
        quote(R"(
        #[allow(non_upper_case_globals)]
        const #constant: #repr_ty = #value;
    )",
              {{"constant", constant}, {"repr_ty", repr_ty}, {"value", std::move(value)}}));
    // A disabled variant loses its case but keeps its constant, since the next variant may count
    // from it.
    if (!disabled) {
      // The two flags differ for a variant such as `V()`: its shape is not unit, yet it has no
      // field to fill.
      out.has_data = out.has_data || variant.shape != syntax::FieldShape::Unit;
      out.builds_fields = out.builds_fields || !variant.fields.empty();
      out.cases.push_back(DiscriminantCase{
          .variant = &variant,
          .constant = constant,
          .built = variant_path(prelude.item(), variant,
                                default_fields(variant, self_type, default_field))});
    }
    // Kept outside the test above so that disabled variants advance the count. The move comes last
    // because the case still needs its copy of the name.
    previous = std::move(constant);
  }
  return out;
}

// The one source of this name, shared by the definition and the calls to it, which must agree.
syntax::Ident default_field_function_name() {
  return syntax::make_ident("needs_default_or_disabled");
}

// `T` is inferred from the field being filled, so a field type without `Default` fails to compile
// at the bound on this function.
TokenStream default_field_function() {
  return quote(R"(
      fn #function<T: ::core::default::Default>() -> T {
          ::core::default::Default::default()
      }
  )",
               {{"function", default_field_function_name()}});
}

}  // namespace vexil::helpers
