#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// An inherent `impl` with one `const fn is_«snake»(&self) -> bool` per
// variant not disabled. A variant whose attributes do not parse gets no
// method and no error.
syntax::TokenStream enum_is_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
