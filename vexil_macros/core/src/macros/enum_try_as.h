#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// An inherent `impl` with, per tuple variant not disabled, `try_as_«snake»`
// (by value), `try_as_«snake»_ref` (a `const fn`, by reference) and
// `try_as_«snake»_mut`, each returning the fields if the value is that
// variant. Unit and struct variants, and a variant whose attributes do not
// parse, get none.
syntax::TokenStream enum_try_as_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
