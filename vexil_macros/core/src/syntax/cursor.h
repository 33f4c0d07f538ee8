// The parse cursor: a position in a token stream, with the parse operations
// the item parser and the attribute grammar are built from. Every failing
// operation throws a Diagnostic at the next token, or, at the end of the
// stream, "unexpected end of input, «message»" at the cursor's end span.
//
// Invisible (None-delimited) groups, which the compiler leaves around
// macro_rules fragments, are entered transparently when an operation looks
// for a single identifier, punctuation or literal (and left once read to
// the end); type, expression and path operations keep such a group whole.
#pragma once

#include "base/list.h"
#include "base/str.h"
#include "syntax/diagnostic.h"
#include "syntax/token.h"

namespace vexil::syntax {

class Cursor {
 public:
  // `tokens` must outlive the cursor. `end_span` is where end-of-input
  // errors point: the closing delimiter of the group being read, or the
  // call site for a top-level stream.
  explicit Cursor(const TokenStream& tokens, Span end_span = Span::call_site());

  bool at_end() const;
  // The next token (looking into invisible groups), or null at the end.
  const TokenTree* peek() const;
  // The token `n` places after peek() in the stream that holds it, or null.
  const TokenTree* peek_nth(std::size_t n) const;
  // The token next() would take (an invisible group whole), or null.
  const TokenTree* peek_raw() const;
  // Takes the next token as it is (an invisible group stays whole, so it
  // may hold more than peek() showed). Calling it at the end is a
  // programming error (InternalError).
  const TokenTree& next();

  bool peek_punct(char ch) const;
  bool peek_ident(StringView text) const;
  bool peek_any_ident() const;  // keywords included
  bool peek_lit_str() const;
  bool peek_lit_bool() const;
  bool peek_group(Delimiter delimiter) const;

  // Takes punctuation `ch`, or fails with "expected `«ch»`".
  Punct parse_punct(char ch);
  // Takes `::` (two joint colons), or fails with "expected `::`".
  TokenStream parse_path_sep();
  // Takes an identifier that is not a keyword (nor `_`), or fails with
  // "expected identifier" (for a keyword: "expected identifier, found
  // keyword `«kw»`").
  Ident parse_ident();
  // Takes any identifier, keywords included; fails with "expected
  // identifier".
  Ident parse_any_ident();
  // Takes the keyword `kw`, or fails with "expected `«kw»`".
  Ident parse_keyword(StringView kw);
  // Takes a string literal, or fails with "expected string literal".
  Literal parse_lit_str();
  // Takes `true` or `false`, or fails with "expected boolean literal".
  bool parse_lit_bool();
  // Takes a group with `delimiter`, or fails with "expected parentheses"
  // ("expected curly braces", "expected square brackets").
  const Group& parse_group(Delimiter delimiter);
  // Takes a path (`a::b`, `::a`, `crate::a`, with generic arguments), or
  // fails with the first missing piece's message.
  TokenStream parse_path();
  // Takes a visibility (`pub`, `pub(crate)`, `pub(in a::b)`, ...); nothing
  // when none is written.
  TokenStream parse_visibility();
  // Takes every token up to the first top-level one for which `stop` holds,
  // or up to a `>` that closes an enclosing `<`, spacing as written; `<...>`
  // nest, and the `>` of `->` is no closer. Invisible groups stay whole.
  TokenStream parse_until(bool (*stop)(const TokenTree&));
  // Takes a type: every token up to a top-level `,`, `;` or `=` (a const
  // parameter's default), a `>` closing an enclosing `<`, or the end,
  // keeping `<...>` nesting (`->` does not close). Fails with "expected
  // type" when there is none.
  TokenStream parse_type();
  // Takes a lifetime `'a`, or fails with "expected lifetime".
  TokenStream parse_lifetime();
  // Takes every remaining token.
  TokenStream parse_rest();

  // A position of the cursor, for tokens_since().
  struct Mark {
    std::size_t pos;
  };
  Mark mark() const;
  // The tokens of the cursor's own stream taken since `mark`, as written
  // (an invisible group entered in between counts whole).
  TokenStream tokens_since(Mark mark) const;

  // Fails with "unexpected token" unless the cursor is at the end.
  void expect_end() const;

  // A Diagnostic with `message` at the next token, or with "unexpected end
  // of input, «message»" at the end span.
  Diagnostic error(StringView message) const;
  // Throws error(message): one call where `throw error(...)` would build,
  // copy and throw the Diagnostic at every place that fails.
  [[noreturn]] void fail(StringView message) const;

  // The span of the next token, or the end span.
  Span span() const;

 private:
  // One stream being read; frames above the first are invisible groups
  // that were entered. A parent's `pos` is already past the group.
  struct Frame {
    const TokenStream* tokens;
    std::size_t pos;
  };
  // Where peek() finds its token: a stream and an index into it.
  struct Location {
    const TokenStream* tokens = nullptr;
    std::size_t index = 0;
  };
  Location locate() const;
  // Moves into invisible groups until the next token is peek()'s.
  void enter_invisible();
  // Drops entered groups that were read to the end.
  void leave_finished();
  // The next token at the level of invisible groups taken whole.
  const TokenTree* raw() const;
  // True when peek() is `:` joined to a following `:`.
  bool peek_path_sep() const;
  // Takes `<` and everything up to its matching `>`.
  void take_angle_args(TokenStream& out);

  List<Frame> frames_;
  Span end_span_;
};

// `tokens` taken out of their context, with a trailing punctuation
// character made Alone: its spacing described the token that followed it
// in the input, and it must not join whatever follows it in new code.
TokenStream detached(TokenStream tokens);

// A lookahead over the next token that records every kind tested, so that a
// failed choice names all of them: "expected «a»", "expected «a» or «b»",
// "expected one of: «a», «b», «c»" (in test order).
class Lookahead {
 public:
  explicit Lookahead(const Cursor& cursor);

  // Tests for the identifier `text`; `display` is the name shown on failure
  // (usually the keyword in backticks).
  bool peek_ident(StringView text, StringView display);
  // Tests for punctuation `ch`, shown as "`«ch»`".
  bool peek_punct(char ch);
  // Tests for a string literal, shown as "string literal".
  bool peek_lit_str();
  // Tests for `true` or `false`, shown as "boolean literal".
  bool peek_lit_bool();
  // Tests for a group with `delimiter`, shown as "parentheses" ("curly
  // braces", "square brackets").
  bool peek_group(Delimiter delimiter);

  // The Diagnostic for a choice that matched nothing.
  Diagnostic error() const;
  // Throws error().
  [[noreturn]] void fail() const;

 private:
  const Cursor& cursor_;
  List<String> expected_;
};

}  // namespace vexil::syntax
