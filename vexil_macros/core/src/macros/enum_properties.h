#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// `impl EnumProperty`: `get_str` answers each `props(key = "value")` pair
// of the value's variant, the first pair of a repeated key winning, and
// nothing for a disabled variant.
syntax::TokenStream enum_properties_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
