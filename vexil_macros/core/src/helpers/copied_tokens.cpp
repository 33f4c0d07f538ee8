/*
 * Copies token streams while resolving the invisible groups in them, in one of two ways.
 * `as_written` keeps the meaning of an expression or type, deciding for each invisible group
 * between parentheses and bare tokens by its contents and its neighbours.
 * `without_invisible_groups` just flattens them, which suits matching names but would lose
 * operator grouping in an expression. Both walk the tree recursively and append to an output
 * stream, leaving the input untouched.
 */
#include "helpers/copied_tokens.h"

#include <utility>

namespace vexil::helpers {

using syntax::Delimiter;
using syntax::Group;
using syntax::TokenStream;
using syntax::TokenTree;

namespace {

// `a`, `::a::b`, `$crate::K`: identifiers joined by `::`, which the compiler
// reads as one operand with or without a group around them.
bool is_plain_path(const TokenStream& tokens) {
  const auto colons = [&](std::size_t i) {
    return i + 1 < tokens.size() && tokens[i].is_punct(':') && tokens[i + 1].is_punct(':');
  };
  // For `a::b` the index goes from 0 to 1, the colons move it to 3, and after `b` it equals the
  // size, 4. `a::b<T>` fails at `<`, and an empty stream is no path.
  std::size_t i = colons(0) ? 2 : 0;
  for (;;) {
    if (i >= tokens.size() || tokens[i].ident() == nullptr || tokens[i].is_ident("as")) {
      return false;
    }
    if (++i == tokens.size()) return true;
    if (!colons(i)) return false;
    i += 2;
  }
}

// An empty copy of `group`: its delimiter and spans.
Group emptied(const Group& group, Delimiter delimiter) {
  // The spans stay those of the input even when the delimiter changes, so compiler errors still
  // point at the user's tokens. Callers fill the stream afterwards.
  return Group{.delimiter = delimiter,
               .stream = {},
               .span = group.span,
               .open = group.open,
               .close = group.close};
}

// Declared ahead because it and `write_invisible` call each other.
void write_as_written(const TokenStream& tokens, TokenStream& out);

// One invisible group at position `i` of `tokens`.
void write_invisible(const TokenStream& tokens, std::size_t i, TokenStream& out) {
  // The caller has checked that the token at `i` is a group, so the pointer is not null.
  const Group* inner = tokens[i].group();
  // A group holding only a group stands where the outer one stands.
  while (inner->stream.size() == 1 && inner->stream[0].is_group(Delimiter::None)) {
    inner = inner->stream[0].group();
  }
  const Group& group = *inner;
  const auto is = [&](std::size_t at, char ch) {
    return at < tokens.size() && tokens[at].is_punct(ch);
  };
  // `i >= 2` comes first to keep the unsigned `i - 2` from wrapping around.
  const bool after_path = i >= 2 && is(i - 2, ':') && is(i - 1, ':');
  const bool before_path = is(i + 1, ':') && is(i + 2, ':');
  const bool before_macro =
      is(i + 1, '!') && i + 2 < tokens.size() && tokens[i + 2].group() != nullptr;
  // In `2 * $e` with `$e` = `1 + 1`, the group holds three tokens, is no path and has no `::` or
  // `!` beside it, so it is written `2 * (1 + 1)`. An empty group also takes this branch and
  // writes nothing.
  if (group.stream.size() <= 1 || is_plain_path(group.stream) || after_path || before_path ||
      before_macro) {
    write_as_written(group.stream, out);
    return;
  }
  Group parenthesised = emptied(group, Delimiter::Parenthesis);
  write_as_written(group.stream, parenthesised.stream);
  out.push_back(std::move(parenthesised));
}

void write_as_written(const TokenStream& tokens, TokenStream& out) {
  // The whole of the tokens is one operand wherever they are copied to.
  if (tokens.size() == 1 && tokens[0].is_group(Delimiter::None)) {
    write_as_written(tokens[0].group()->stream, out);
    return;
  }
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Group* group = tokens[i].group();
    if (group == nullptr) {
      out.push_back(tokens[i]);
    } else if (group->delimiter == Delimiter::None) {
      write_invisible(tokens, i, out);
    } else {
      // A delimited group is rebuilt instead of copied whole, because invisible groups may sit at
      // any depth inside it.
      Group copy = emptied(*group, group->delimiter);
      write_as_written(group->stream, copy.stream);
      out.push_back(std::move(copy));
    }
  }
}

void write_without_invisible_groups(const TokenStream& tokens, TokenStream& out) {
  for (const TokenTree& token : tokens) {
    const Group* group = token.group();
    if (group == nullptr) {
      out.push_back(token);
    } else if (group->delimiter == Delimiter::None) {
      write_without_invisible_groups(group->stream, out);
    } else {
      Group copy = emptied(*group, group->delimiter);
      write_without_invisible_groups(group->stream, copy.stream);
      out.push_back(std::move(copy));
    }
  }
}

}  // namespace

TokenStream as_written(const TokenStream& tokens) {
  TokenStream out;
  write_as_written(tokens, out);
  return out;
}

TokenStream without_invisible_groups(const TokenStream& tokens) {
  TokenStream out;
  write_without_invisible_groups(tokens, out);
  return out;
}

}  // namespace vexil::helpers
