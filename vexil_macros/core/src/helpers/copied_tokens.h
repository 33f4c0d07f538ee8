// Tokens of the input that generated code copies or reads by name, and the
// invisible groups in them. A `macro_rules!` fragment such as `$e:expr` or
// `$t:ty` reaches a derive as one group without delimiters, which stands for
// one operand; but the compiler reads a derive's output as if such a
// group's tokens stood in its place, so copied as they are, `2 * $e` with
// `$e = 1 + 1` would mean `2 * 1 + 1`.
#pragma once

#include "syntax/token.h"

namespace vexil::helpers {

// `tokens`, an expression or a type of the input, written so that the
// compiler reads it as the user wrote it: each invisible group becomes a
// parenthesised one, unless its tokens are one operand already (one token
// tree, a plain path, the whole of what is copied) or parentheses would be
// wrong there (next to `::`, before `!`), where its bare tokens stand. The
// groups inside every group are written the same way.
syntax::TokenStream as_written(const syntax::TokenStream& tokens);

// `tokens` with every invisible group replaced by its tokens, inside other
// groups too: what a reader of names sees (`#[repr($r)]` with `$r:ty` =
// `u8` holds the hint `u8`).
syntax::TokenStream without_invisible_groups(const syntax::TokenStream& tokens);

}  // namespace vexil::helpers
