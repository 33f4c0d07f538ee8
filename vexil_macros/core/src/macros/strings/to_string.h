#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// `impl ToString` returning each variant's preferred name as a new String.
syntax::TokenStream to_string_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
