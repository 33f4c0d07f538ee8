/*
 * Folds a field's parsed attribute items into one record, which stays empty when the field has
 * none.
 */
#include "helpers/inner_variant_props.h"

#include "helpers/diagnostics.h"
#include "helpers/metadata.h"

namespace vexil::helpers {

VexilInnerVariantProperties get_variant_inner_properties(const syntax::VariantField& field) {
  VexilInnerVariantProperties props;
  // One slot is enough, as default_with is the only keyword the field parser accepts.
  Optional<KeywordToken> seen;
  for (const InnerVariantMeta& m : get_named_metadata(field)) {
    record_once(seen, m.keyword);
    props.default_with = m.value;
  }
  return props;
}

}  // namespace vexil::helpers
