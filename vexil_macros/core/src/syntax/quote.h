// Templates: Rust source text with `#name` placeholders, lexed by the core's
// own lexer and filled with bound tokens. Template tokens carry the call-site
// span; bound tokens keep theirs. `#[` and `#!` stay literal, as do `#`
// before anything but an identifier. User input only ever arrives as bound
// tokens, never as template text.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "syntax/token.h"

namespace vexil::syntax {

struct Binding {
  std::string_view name;
  TokenStream tokens;

  template <class Element>
  Binding(std::string_view n, const Element& element)
      : name(n), tokens(to_tokens(element)) {}
};

// Expands `template_text`, replacing each `#name` by the tokens bound to
// `name`. An unbound placeholder or an unused binding is a programming error
// (std::logic_error).
TokenStream quote(std::string_view template_text,
                  std::initializer_list<Binding> bindings = {});

// The elements separated by commas, none after the last.
TokenStream join_comma(const std::vector<TokenStream>& elements);

// The elements one after another.
TokenStream concat(const std::vector<TokenStream>& elements);

}  // namespace vexil::syntax
