// The token model: the compiler's token trees as the core sees them.
#pragma once

#include <cstdint>

#include "base/list.h"
#include "base/str.h"

namespace vexil::syntax {

// A position in the user's source. Index 0 is the call site of the derive;
// every other index names a span recorded by the bridge (or by a SourceMap
// in standalone use). The core never invents positions.
//
// A span with `kResolvedAtCallSite` set keeps the position of input span
// `position()` but resolves names as tokens written by the derive do: for the
// paths a derive writes at the user's tokens (`::core::compile_error!` at an
// attribute), whose `::core` would otherwise mean the crate root in a 2015
// crate.
struct Span {
  static constexpr std::uint32_t kResolvedAtCallSite = 0x8000'0000;

  std::uint32_t index = 0;

  static constexpr Span call_site() { return Span{}; }
  constexpr std::uint32_t position() const { return index & ~kResolvedAtCallSite; }
  constexpr Span resolved_at_call_site() const {
    return index == 0 ? *this : Span{index | kResolvedAtCallSite};
  }
  friend bool operator==(Span, Span) = default;
};

enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };
enum class Spacing : std::uint8_t { Alone, Joint };

class TokenTree;
using TokenStream = List<TokenTree>;

// An identifier or keyword. A raw identifier keeps its "r#" in `text`.
struct Ident {
  String text;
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
  String text;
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

// One token tree: a group, an identifier, a punctuation character or a
// literal. The four kinds share storage, and the special members are defined
// once, in token.cpp, rather than instantiated wherever tokens are copied.
class TokenTree {
 public:
  enum class Kind : std::uint8_t { Group, Ident, Punct, Literal };

  // Implicit, as each kind of token is a token tree.
  TokenTree(Group g);
  TokenTree(Ident i);
  TokenTree(Punct p);
  TokenTree(Literal l);
  TokenTree(const TokenTree& other);
  TokenTree(TokenTree&& other) noexcept;
  TokenTree& operator=(const TokenTree& other);
  TokenTree& operator=(TokenTree&& other) noexcept;
  ~TokenTree();

  VEXIL_INLINE Kind kind() const { return kind_; }
  VEXIL_INLINE const Group* group() const { return kind_ == Kind::Group ? &group_ : nullptr; }
  VEXIL_INLINE const Ident* ident() const { return kind_ == Kind::Ident ? &ident_ : nullptr; }
  VEXIL_INLINE const Punct* punct() const { return kind_ == Kind::Punct ? &punct_ : nullptr; }
  VEXIL_INLINE const Literal* literal() const {
    return kind_ == Kind::Literal ? &literal_ : nullptr;
  }
  VEXIL_INLINE Group* group() { return kind_ == Kind::Group ? &group_ : nullptr; }
  VEXIL_INLINE Punct* punct() { return kind_ == Kind::Punct ? &punct_ : nullptr; }

  // True for an identifier whose text is exactly `text`.
  VEXIL_INLINE bool is_ident(StringView text) const {
    return kind_ == Kind::Ident && ident_.text == text;
  }
  // True for the punctuation character `ch`.
  VEXIL_INLINE bool is_punct(char ch) const { return kind_ == Kind::Punct && punct_.ch == ch; }
  // True for a group with delimiter `d`.
  VEXIL_INLINE bool is_group(Delimiter d) const {
    return kind_ == Kind::Group && group_.delimiter == d;
  }

  // The whole span of the token (for a group, of the whole group).
  Span span() const;

 private:
  // Construct the member `kind_` names from `other`'s, which has that kind.
  void copy_from(const TokenTree& other);
  void move_from(TokenTree& other) noexcept;
  // Ends the lifetime of the member `kind_` names.
  void destroy() noexcept;

  Kind kind_;
  union {
    Group group_;
    Ident ident_;
    Punct punct_;
    Literal literal_;
  };
};

// Appends `tail` to `head`; the second form moves the tokens.
void append(TokenStream& head, const TokenStream& tail);
void append(TokenStream& head, TokenStream&& tail);

// Conversions used wherever a syntax element is turned into tokens
// (template bindings, diagnostics over an element).
TokenStream to_tokens(const TokenStream& s);
TokenStream to_tokens(const TokenTree& t);
TokenStream to_tokens(const Ident& i);
TokenStream to_tokens(const Literal& l);
TokenStream to_tokens(const Punct& p);
TokenStream to_tokens(const Group& g);

}  // namespace vexil::syntax
