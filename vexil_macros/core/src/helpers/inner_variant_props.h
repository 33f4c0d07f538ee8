// The property record of one field of a variant.
#pragma once

#include "base/optional.h"
#include "helpers/attr_text.h"
#include "syntax/diagnostic.h"
#include "syntax/item.h"

namespace vexil::helpers {

struct VexilInnerVariantProperties {
  Optional<AttrText> default_with;
};

// Builds the record from the field's `vexil` attributes, adding every
// mistake in them to `errors`; an item with a mistake counts as absent.
VexilInnerVariantProperties get_variant_inner_properties(const syntax::VariantField& field,
                                                         syntax::DiagnosticList& errors);
// The same, throwing the mistakes (all of them, as one Diagnostic).
VexilInnerVariantProperties get_variant_inner_properties(const syntax::VariantField& field);

}  // namespace vexil::helpers
