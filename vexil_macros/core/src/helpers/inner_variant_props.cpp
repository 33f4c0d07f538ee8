#include "helpers/inner_variant_props.h"

#include "helpers/attributes.h"
#include "helpers/variant_props.h"

namespace vexil::helpers {

namespace {

// The record the rows fill.
using FieldProps = VexilInnerVariantProperties;

// `#[vexil(...)]` on a field of a variant.
constexpr AttributeKeyword<FieldProps> kFieldKeywords[] = {
    {"default_with", Repeats::Once, [](ItemValue& v, FieldProps& r) { r.default_with = v.text(); }},
};

// A variant's other keywords are named as such.
constexpr AttributeLevel<FieldProps> kFieldLevel{
    .attribute = "vexil", .keywords = kFieldKeywords, .elsewhere = variant_keyword_note};

}  // namespace

VexilInnerVariantProperties get_variant_inner_properties(const syntax::VariantField& field,
                                                         syntax::DiagnosticList& errors) {
  VexilInnerVariantProperties props;
  read_attributes(kFieldLevel, field.attrs, props, errors);
  return props;
}

VexilInnerVariantProperties get_variant_inner_properties(const syntax::VariantField& field) {
  syntax::DiagnosticList errors;
  VexilInnerVariantProperties props = get_variant_inner_properties(field, errors);
  errors.throw_if_any();
  return props;
}

}  // namespace vexil::helpers
