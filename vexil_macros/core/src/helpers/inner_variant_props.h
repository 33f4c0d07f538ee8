// The property record of one field of a variant.
#pragma once

#include "base/optional.h"
#include "helpers/attr_text.h"
#include "syntax/item.h"

namespace vexil::helpers {

struct VexilInnerVariantProperties {
  Optional<AttrText> default_with;
};

// Builds the record from the field's `vexil` attributes. Throws the first
// attribute Diagnostic.
VexilInnerVariantProperties get_variant_inner_properties(const syntax::VariantField& field);

}  // namespace vexil::helpers
