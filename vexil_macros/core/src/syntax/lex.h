// The lexer: Rust source text to tokens, as the compiler would hand them to
// a derive (lifetimes as `'` + identifier, doc comments as `doc`
// attributes with raw string literals, comments and whitespace dropped).
#pragma once

#include <cstdint>

#include "base/list.h"
#include "base/str.h"
#include "syntax/token.h"

namespace vexil::syntax {

// 1-based line and column (columns count characters) of a span's start and
// end, as recorded by a SourceMap. The end is the position just past the
// span's last character.
struct SourcePosition {
  std::uint32_t line = 0;
  std::uint32_t column = 0;
};

struct SourceRange {
  SourcePosition start;
  SourcePosition end;
};

// Numbers spans for standalone use (tests, tools): every token lexed with a
// map gets a fresh span whose position the map remembers. Index 0 stays the
// call site.
class SourceMap {
 public:
  // Records a range and returns its new span.
  Span add(SourceRange range);
  // The range of `span`; all zero for the call site or an unknown span.
  SourceRange range(Span span) const;

 private:
  List<SourceRange> ranges_;
};

// Lexes `text`; every token carries `span`. Throws a Diagnostic at `span`
// when the text is not valid Rust tokens.
TokenStream lex(StringView text, Span span = Span::call_site());

// Lexes `text`, giving every token (and each group delimiter) a fresh span
// recorded in `map`; the tokens of a doc comment share the comment's span.
// Throws a Diagnostic at the offending position.
TokenStream lex(StringView text, SourceMap& map);

}  // namespace vexil::syntax
