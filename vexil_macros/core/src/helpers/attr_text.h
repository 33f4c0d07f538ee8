// A string literal of a helper attribute, with its value decoded once.
#pragma once

#include "base/str.h"
#include "syntax/token.h"

namespace vexil::helpers {

// What the property records hold of an attribute's text: `text`, its value,
// for the generators to compare, measure and scan; `literal`, the user's
// token with its spelling and span, for them to emit.
struct AttrText {
  syntax::Literal literal;
  String text;
};

// `literal`, a string literal, with its value.
AttrText read_text(syntax::Literal literal);

// A new string literal of `text`, at `span`.
AttrText make_text(String text, syntax::Span span);

}  // namespace vexil::helpers
