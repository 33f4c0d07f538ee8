// Generic parameters and where clauses, and their split for impls.
#pragma once

#include "base/list.h"
#include "syntax/token.h"

namespace vexil::syntax {

enum class GenericParamKind : std::uint8_t { Lifetime, Type, Const };

struct GenericParam {
  GenericParamKind kind = GenericParamKind::Type;
  TokenStream attrs;          // outer attributes, as written
  TokenStream name;           // `'a` (two tokens), `T`, or `N` of `const N`
  TokenStream bounds;         // after `:`; empty when none
  TokenStream ty;             // Const only: the type after `:`
  TokenStream default_value;  // after `=`; empty when none
};

struct Generics {
  List<GenericParam> params;           // in source order
  List<TokenStream> where_predicates;  // each without its comma
};

// The three parts an impl needs, each empty when there is nothing to write:
// `<'a, T: Bound, const N: usize>` (lifetimes first, no defaults),
// `<'a, T, N>`, and `where P1, P2`.
struct GenericsSplit {
  TokenStream impl_generics;
  TokenStream ty_generics;
  TokenStream where_clause;
};

GenericsSplit split_for_impl(const Generics& generics);

// The lifetime parameters, in source order.
List<const GenericParam*> lifetimes(const Generics& generics);

// The type parameters, in source order.
List<const GenericParam*> type_params(const Generics& generics);

// A copy of `generics` with the lifetime `lifetime` (e.g. `'a`, as the two
// tokens `'` and identifier) appended to the parameters; the impl generics
// then show it after the enum's own lifetimes.
Generics with_lifetime(const Generics& generics, const TokenStream& lifetime);

// A lifetime `generics` does not declare, at the call site: `'a`, else the
// first free of `'b` ... `'z`, then `'za`, `'zb`, ...
TokenStream fresh_lifetime(const Generics& generics);

}  // namespace vexil::syntax
