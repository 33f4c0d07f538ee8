// The custom keywords of the helper attributes.
#pragma once

#include "base/str.h"
#include "syntax/cursor.h"
#include "syntax/token.h"

namespace vexil::helpers {

// A keyword as read from the user's attribute: its text and the span of the
// identifier it was read from. As tokens it is that one identifier, so a
// Diagnostic over it covers exactly the keyword.
struct KeywordToken {
  StringView text;
  syntax::Span span;
  // The name a second occurrence is reported under: "Found multiple
  // occurrences of vexil(«label»)".
  StringView label;
};

inline syntax::TokenStream to_tokens(const KeywordToken& keyword) {
  return {syntax::TokenTree(syntax::Ident{String(keyword.text), keyword.span})};
}

// One keyword of the attribute grammar.
class Keyword {
 public:
  constexpr explicit Keyword(StringView text) : text_(text), label_(text) {}
  constexpr Keyword(StringView text, StringView label) : text_(text), label_(label) {}

  StringView text() const { return text_; }
  // What a repeated occurrence is reported as; the keyword itself but for
  // `crate`.
  StringView label() const { return label_; }
  // True when the next token is an identifier spelled exactly like the
  // keyword.
  bool peek(const syntax::Cursor& cursor) const { return cursor.peek_ident(text_); }
  // Tests for the keyword as one alternative of `lookahead`.
  bool peek(syntax::Lookahead& lookahead) const { return lookahead.peek_ident(text_, display()); }
  // Takes the keyword, or fails with "expected `«keyword»`".
  KeywordToken parse(syntax::Cursor& cursor) const {
    return KeywordToken{text_, cursor.parse_keyword(text_).span, label_};
  }
  // The keyword as lookahead failures show it: in backticks.
  String display() const { return "`" + String(text_) + "`"; }

 private:
  StringView text_;
  StringView label_;
};

namespace kw {
// Enum level.
inline constexpr Keyword serialize_all{"serialize_all"};
inline constexpr Keyword use_phf{"use_phf"};
inline constexpr Keyword prefix{"prefix"};
inline constexpr Keyword crate_path{"crate", "Crate"};
inline constexpr Keyword try_from_repr{"try_from_repr"};
// Discriminants level.
inline constexpr Keyword derive{"derive"};
inline constexpr Keyword name{"name"};
inline constexpr Keyword vis{"vis"};
// Variant level (`default_with` also on fields, `ascii_case_insensitive`
// also on the enum).
inline constexpr Keyword message{"message"};
inline constexpr Keyword detailed_message{"detailed_message"};
inline constexpr Keyword serialize{"serialize"};
inline constexpr Keyword to_string{"to_string"};
inline constexpr Keyword disabled{"disabled"};
inline constexpr Keyword default_{"default"};
inline constexpr Keyword default_with{"default_with"};
inline constexpr Keyword props{"props"};
inline constexpr Keyword ascii_case_insensitive{"ascii_case_insensitive"};
}  // namespace kw

}  // namespace vexil::helpers
