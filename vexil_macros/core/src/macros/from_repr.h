#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// An inherent `from_repr` taking a discriminant of the enum's `#[repr]`
// integer type (else `usize`) and returning the variant not disabled that
// has it, fields set to their defaults; a `const fn` when no such variant
// has fields. Enums with lifetime parameters are rejected.
syntax::TokenStream from_repr_inner(const syntax::InputItem& item);

// The `const` keyword of `from_repr`, for the compilers that accept it:
// every supported one does, so the tokens come back unchanged.
syntax::TokenStream filter_by_rust_version(syntax::TokenStream tokens);

}  // namespace vexil::macros
