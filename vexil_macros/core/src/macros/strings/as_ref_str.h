#pragma once

#include "base/list.h"
#include "helpers/prelude.h"
#include "syntax/item.h"

namespace vexil::macros {

// Which trait `as_static_str_inner` implements.
enum class StaticStrTrait { AsStaticRef, From };

// One `Enum::Variant.. => "name"` arm per variant not disabled, and a
// panicking wildcard arm last when any is disabled.
List<syntax::TokenStream> get_arms(const helpers::EnumPrelude& prelude);

// `impl AsRef<str>` returning each variant's preferred name.
syntax::TokenStream as_ref_str_inner(const syntax::InputItem& item);

// `From<Enum>` and `From<&Enum>` for `&'static str` (mode From), or
// `AsStaticRef<str>` (mode AsStaticRef).
syntax::TokenStream as_static_str_inner(const syntax::InputItem& item, const StaticStrTrait& mode);

}  // namespace vexil::macros
