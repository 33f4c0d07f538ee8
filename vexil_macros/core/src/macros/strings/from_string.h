#pragma once

#include "syntax/item.h"

namespace vexil::macros {

// `impl FromStr` matching every serialization of the variants not disabled
// (through a perfect-hash map with `use_phf`), with the `default` variant
// as fallback, followed by the `TryFrom<&str>` impl that forwards to it.
syntax::TokenStream from_string_inner(const syntax::InputItem& item);

// `impl TryFrom<&str>` forwarding to `FromStr`.
syntax::TokenStream try_from_str(const syntax::Ident& name, const syntax::TokenStream& impl_generics,
                                 const syntax::TokenStream& ty_generics,
                                 const syntax::TokenStream& where_clause,
                                 const syntax::TokenStream& krate);

}  // namespace vexil::macros
