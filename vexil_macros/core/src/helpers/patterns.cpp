#include "helpers/patterns.h"

#include "base/list.h"
#include "helpers/copied_tokens.h"
#include "syntax/quote.h"

namespace vexil::helpers {

syntax::TokenStream ignore_fields(syntax::FieldShape shape) {
  switch (shape) {
    case syntax::FieldShape::Named:
      return syntax::quote("{..}");
    case syntax::FieldShape::Unnamed:
      return syntax::quote("(..)");
    case syntax::FieldShape::Unit:
      break;
  }
  return {};
}

syntax::TokenStream variant_path(const syntax::InputItem& item, const syntax::EnumVariant& variant,
                                 syntax::TokenStream fields) {
  return syntax::quote(
      "#name::#variant #fields",
      {{"name", item.name}, {"variant", variant.name}, {"fields", std::move(fields)}});
}

syntax::TokenStream variant_pattern(const syntax::InputItem& item,
                                    const syntax::EnumVariant& variant) {
  return variant_path(item, variant, ignore_fields(variant.shape));
}

namespace {

// `tokens` with every `Self` written as `self_type`, inside groups too; as
// `<self_type>` before `::`, where a path cannot start with generic
// arguments.
syntax::TokenStream with_self_type(const syntax::TokenStream& tokens,
                                   const syntax::TokenStream& self_type) {
  syntax::TokenStream out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const syntax::TokenTree& token = tokens[i];
    if (const syntax::Group* group = token.group()) {
      // The group is copied and only its stream replaced, so its other data is kept; the recursion
      // reaches a `Self` at any depth, as in `[(Self, u8); 2]`.
      syntax::Group copy = *group;
      copy.stream = with_self_type(group->stream, self_type);
      out.push_back(std::move(copy));
    } else if (token.is_ident("Self")) {
      // With `E<T>` as self_type, `Self::Item` becomes `<E<T>>::Item`, while a `Self` before `,`
      // or at the end becomes plain `E<T>`. The bound is tested first, so tokens[i + 1] is not
      // read past the end.
      const bool path_follows = i + 1 < tokens.size() && tokens[i + 1].is_punct(':');
      syntax::append(out, path_follows ? syntax::quote("<#ty>", {{"ty", self_type}}) : self_type);
    } else {
      out.push_back(token);
    }
  }
  return out;
}

// The field part of a constructor, each field's value `value` with the
// field's type bound to `#ty` and, given one, `function` to `#function`.
// One function for both forms rather than a template per form.
syntax::TokenStream fields_built_by(const syntax::EnumVariant& variant,
                                    const syntax::TokenStream& self_type, syntax::Template value,
                                    const syntax::Ident* function) {
  List<syntax::TokenStream> fields;
  for (const syntax::VariantField& field : variant.fields) {
    syntax::TokenStream ty = as_written(with_self_type(field.ty, self_type));
    syntax::TokenStream built =
        function != nullptr ? syntax::quote(value, {{"function", *function}, {"ty", std::move(ty)}})
                            : syntax::quote(value, {{"ty", std::move(ty)}});
    fields.push_back(field.name ? syntax::quote("#field: #value", {{"field", *field.name},
                                                                   {"value", std::move(built)}})
                                : std::move(built));
  }
  switch (variant.shape) {
    case syntax::FieldShape::Named:
      return syntax::quote("{ #(#fields),* }", {{"fields", std::move(fields)}});
    case syntax::FieldShape::Unnamed:
      return syntax::quote("( #(#fields),* )", {{"fields", std::move(fields)}});
    case syntax::FieldShape::Unit:
      break;
  }
  return {};
}

}  // namespace

syntax::TokenStream default_fields(const syntax::EnumVariant& variant,
                                   const syntax::TokenStream& self_type) {
  // Named through the field's own type, so that a type without `Default`
  // is reported at that type rather than at the derive.
  return fields_built_by(variant, self_type, "<#ty as ::core::default::Default>::default()",
                         nullptr);
}

syntax::TokenStream default_fields(const syntax::EnumVariant& variant,
                                   const syntax::TokenStream& self_type,
                                   const syntax::Ident& function) {
  return fields_built_by(variant, self_type, "#function::<#ty>()", &function);
}

bool is_newtype(const syntax::EnumVariant& variant) {
  // The shape matters as well as the count: `V { a: T }` has one field but is not a newtype.
  return variant.shape == syntax::FieldShape::Unnamed && variant.fields.size() == 1;
}

}  // namespace vexil::helpers
