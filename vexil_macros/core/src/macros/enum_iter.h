#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// `«Name»Iter`, a double-ended, exact-size, fused iterator over the variants
// not disabled (fields set to their defaults), and `impl IntoEnumIterator`
// returning it. Enums with lifetime parameters are rejected.
syntax::TokenStream enum_iter_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
