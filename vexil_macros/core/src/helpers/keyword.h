// A keyword of the helper attributes as read from the user's code.
#pragma once

#include "base/str.h"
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

}  // namespace vexil::helpers
