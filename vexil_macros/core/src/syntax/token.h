// The token model: the compiler's token trees as the core sees them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexil::syntax {

// A position in the user's source. Index 0 is the call site of the derive;
// every other index names a span recorded by the bridge (or by a SourceMap
// in standalone use). The core never invents positions.
struct Span {
  std::uint32_t index = 0;

  static constexpr Span call_site() { return Span{}; }
  friend bool operator==(Span, Span) = default;
};

enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };
enum class Spacing : std::uint8_t { Alone, Joint };

struct TokenTree;
using TokenStream = std::vector<TokenTree>;

// An identifier or keyword. A raw identifier keeps its "r#" in `text`.
struct Ident {
  std::string text;
  Span span;
};

// One punctuation character; Joint means the next token is a punctuation
// character that follows without space (as in `::`, `->`, `'a`).
struct Punct {
  char ch = '?';
  Spacing spacing = Spacing::Alone;
  Span span;
};

// A literal of any kind, kept as its source text (quotes, prefixes and
// suffixes included), e.g. `"a\n"`, `r#"x"#`, `b'c'`, `3usize`, `1.5e3f32`.
struct Literal {
  std::string text;
  Span span;
};

// A delimited group. `span` covers the whole group, `open` and `close` its
// delimiters.
struct Group {
  Delimiter delimiter = Delimiter::None;
  TokenStream stream;
  Span span;
  Span open;
  Span close;
};

struct TokenTree {
  std::variant<Group, Ident, Punct, Literal> value;

  TokenTree(Group g) : value(std::move(g)) {}
  TokenTree(Ident i) : value(std::move(i)) {}
  TokenTree(Punct p) : value(p) {}
  TokenTree(Literal l) : value(std::move(l)) {}

  const Group* group() const { return std::get_if<Group>(&value); }
  const Ident* ident() const { return std::get_if<Ident>(&value); }
  const Punct* punct() const { return std::get_if<Punct>(&value); }
  const Literal* literal() const { return std::get_if<Literal>(&value); }
  Group* group() { return std::get_if<Group>(&value); }

  // True for an identifier whose text is exactly `text`.
  bool is_ident(std::string_view text) const {
    const Ident* i = ident();
    return i != nullptr && i->text == text;
  }
  // True for the punctuation character `ch`.
  bool is_punct(char ch) const {
    const Punct* p = punct();
    return p != nullptr && p->ch == ch;
  }
  // True for a group with delimiter `d`.
  bool is_group(Delimiter d) const {
    const Group* g = group();
    return g != nullptr && g->delimiter == d;
  }

  // The whole span of the token (for a group, of the whole group).
  Span span() const;
};

// Appends `tail` to `head`.
void append(TokenStream& head, const TokenStream& tail);

// Conversions used wherever a syntax element is turned into tokens
// (template bindings, diagnostics over an element).
inline TokenStream to_tokens(const TokenStream& s) { return s; }
inline TokenStream to_tokens(const TokenTree& t) { return {t}; }
inline TokenStream to_tokens(const Ident& i) { return {TokenTree(i)}; }
inline TokenStream to_tokens(const Literal& l) { return {TokenTree(l)}; }
inline TokenStream to_tokens(const Punct& p) { return {TokenTree(p)}; }
inline TokenStream to_tokens(const Group& g) { return {TokenTree(g)}; }

}  // namespace vexil::syntax
