// The printer: tokens to Rust source text.
#pragma once

#include "base/str.h"
#include "syntax/token.h"

namespace vexil::syntax {

// Renders tokens as source text: one space between tokens, none after a
// Joint punctuation character, groups with their delimiters (an invisible
// group prints only its contents). Lexing the result gives the same tokens.
String to_source(const TokenStream& tokens);

}  // namespace vexil::syntax
