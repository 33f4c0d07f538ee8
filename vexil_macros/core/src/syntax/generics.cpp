/*
 * Produces the generic parts of a generated impl from parsed parameters. split_for_impl() walks
 * the parameters once, lifetimes first, and builds the declarations and the bare names side by
 * side, so both lists have the same order. To add a lifetime of its own, a caller can get an
 * unused one from fresh_lifetime(), pass it to with_lifetime() and split the resulting copy.
 */
#include "syntax/generics.h"

#include "base/list.h"
#include "base/str.h"
#include "syntax/ident.h"
#include "syntax/quote.h"

namespace vexil::syntax {
namespace {

TokenTree punct(char ch) { return Punct{ch, Spacing::Alone, Span::call_site()}; }

// `<` the elements separated by commas `>`, or nothing without elements.
TokenStream angle_list(const List<TokenStream>& elements) {
  // An empty list gives no tokens at all, not `<>`.
  if (elements.empty()) return {};
  TokenStream out = {punct('<')};
  append(out, join_comma(elements));
  out.push_back(punct('>'));
  return out;
}

// The parameter as an impl declares it: attributes, name and bounds, no
// default.
TokenStream declaration(const GenericParam& p) {
  // The default is left out because Rust does not allow parameter defaults on an impl.
  TokenStream out = p.attrs;
  if (p.kind == GenericParamKind::Const) {
    out.push_back(Ident{"const", Span::call_site()});
    append(out, p.name);
    out.push_back(punct(':'));
    append(out, p.ty);
    return out;
  }
  append(out, p.name);
  if (!p.bounds.empty()) {
    out.push_back(punct(':'));
    append(out, p.bounds);
  }
  return out;
}

// Lifetimes first: the language requires them before the other parameters.
List<const GenericParam*> lifetimes_first(const Generics& generics) {
  // Matters after with_lifetime(), which appends: `<T, const N: usize>` plus `'a` comes out as
  // `'a, T, N`. Order within each part is kept.
  List<const GenericParam*> out = lifetimes(generics);
  for (const GenericParam& p : generics.params) {
    if (p.kind != GenericParamKind::Lifetime) out.push_back(&p);
  }
  return out;
}

}  // namespace

GenericsSplit split_for_impl(const Generics& generics) {
  GenericsSplit split;
  List<TokenStream> declared;
  List<TokenStream> names;
  for (const GenericParam* p : lifetimes_first(generics)) {
    declared.push_back(declaration(*p));
    names.push_back(p->name);
  }
  split.impl_generics = angle_list(declared);
  split.ty_generics = angle_list(names);
  // Without predicates the clause stays empty, so no lone `where` is written.
  if (!generics.where_predicates.empty()) {
    split.where_clause = {Ident{"where", Span::call_site()}};
    append(split.where_clause, join_comma(generics.where_predicates));
  }
  return split;
}

// The pointers refer into `generics.params`, so they are valid only while that list lives and is
// not changed.
List<const GenericParam*> lifetimes(const Generics& generics) {
  List<const GenericParam*> out;
  for (const GenericParam& p : generics.params) {
    if (p.kind == GenericParamKind::Lifetime) out.push_back(&p);
  }
  return out;
}

List<const GenericParam*> type_params(const Generics& generics) {
  List<const GenericParam*> out;
  for (const GenericParam& p : generics.params) {
    if (p.kind == GenericParamKind::Type) out.push_back(&p);
  }
  return out;
}

Generics with_lifetime(const Generics& generics, const TokenStream& lifetime) {
  Generics out = generics;
  GenericParam param;
  param.kind = GenericParamKind::Lifetime;
  param.name = lifetime;
  out.params.push_back(std::move(param));
  return out;
}

TokenStream fresh_lifetime(const Generics& generics) {
  String name = "a";
  for (bool taken = true; taken;) {
    taken = false;
    // Every new candidate is checked against all the lifetimes again, as they may be declared in
    // any order. With `'b` and `'a` declared, `a` and `b` are refused and `c` is returned.
    for (const GenericParam* param : lifetimes(generics)) {
      const Ident* ident = param->name.size() == 2 ? param->name[1].ident() : nullptr;
      if (ident != nullptr && unraw(*ident) == name) taken = true;
    }
    if (!taken) break;
    // A taken `z` becomes `za`, then `zb`; after `zz` comes `zza`. Each candidate is new, so the
    // loop ends once the declared names run out.
    if (name.back() == 'z') {
      name += 'a';
    } else {
      name[name.size() - 1] = static_cast<char>(name.back() + 1);
    }
  }
  // The quote must be Joint, or the compiler would not read the two tokens as one lifetime.
  return TokenStream{Punct{'\'', Spacing::Joint, Span::call_site()}, make_ident(name)};
}

}  // namespace vexil::syntax
