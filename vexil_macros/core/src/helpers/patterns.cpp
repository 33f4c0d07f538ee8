#include "helpers/patterns.h"

#include "list.h"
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

syntax::TokenStream default_fields(const syntax::EnumVariant& variant) {
  List<syntax::TokenStream> fields;
  for (const syntax::VariantField& field : variant.fields) {
    fields.push_back(field.name ? syntax::quote("#field: ::core::default::Default::default()",
                                                {{"field", *field.name}})
                                : syntax::quote("::core::default::Default::default()"));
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

bool is_newtype(const syntax::EnumVariant& variant) {
  return variant.shape == syntax::FieldShape::Unnamed && variant.fields.size() == 1;
}

}  // namespace vexil::helpers
