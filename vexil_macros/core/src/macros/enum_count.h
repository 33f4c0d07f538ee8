#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// `impl EnumCount` whose COUNT is the number of variants not disabled.
syntax::TokenStream enum_count_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
