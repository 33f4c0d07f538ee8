#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// `impl VariantNames` listing every variant's preferred name, disabled
// variants included.
syntax::TokenStream enum_variant_names_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
