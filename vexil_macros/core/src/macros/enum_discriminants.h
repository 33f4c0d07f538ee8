#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// A field-less companion enum with the same variants, and `From` conversions
// into it from a value of the enum and from a reference to one.
syntax::TokenStream enum_discriminants_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
