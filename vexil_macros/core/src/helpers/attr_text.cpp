/*
 * Pairs a string literal token with its decoded value, starting from either the token or the text.
 */
#include "helpers/attr_text.h"

#include <utility>

#include "syntax/literal.h"

namespace vexil::helpers {

AttrText read_text(syntax::Literal literal) {
  // A literal without a string value gives empty text here, not an error.
  String text = syntax::string_value(literal).value_or("");
  return AttrText{std::move(literal), std::move(text)};
}

AttrText make_text(String text, syntax::Span span) {
  syntax::Literal literal = syntax::string_literal(text, span);
  return AttrText{std::move(literal), std::move(text)};
}

}  // namespace vexil::helpers
