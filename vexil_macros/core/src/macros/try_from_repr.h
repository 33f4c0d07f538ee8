#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// `TryFrom<«repr»>` for the enum, «repr» being its `#[repr]` integer type
// (else `usize`): the variant not disabled whose discriminant is the value,
// fields set to their defaults, or a `TryFromReprError<Enum>` holding the
// value. With it the enum implements `EnumRepr`, which gives the error the
// integer type and the enum's name.
syntax::TokenStream try_from_repr_inner(const syntax::InputItem& item);

}  // namespace vexil::macros
