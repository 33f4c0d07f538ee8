#pragma once

#include "helpers/item_context.h"
#include "syntax/item.h"

namespace vexil::macros {

// `impl FromStr` matching every serialization of the variants not disabled
// (through a perfect-hash map with `use_phf`), with the `default` variant
// as fallback, followed by the `TryFrom<&str>` impl that forwards to it.
syntax::TokenStream from_string_inner(const syntax::InputItem& item);

// `impl TryFrom<&str>` forwarding to `FromStr`.
syntax::TokenStream try_from_str(const helpers::ItemContext& ctx);

}  // namespace vexil::macros
