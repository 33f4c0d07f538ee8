#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// `impl VariantArray` listing every variant's value; unit variants only.
syntax::TokenStream static_variants_array_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
