// Literal values and new literals.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "base/optional.h"
#include "base/str.h"
#include "syntax/token.h"

namespace vexil::syntax {

// The value of a string literal (plain or raw, no prefix other than `r`):
// escapes resolved (`\n`, `\x7f`, `\u{..}`, line continuations), raw
// strings taken as written, `\r\n` in the source read as `\n`. Returns
// nothing when `literal` is not a string literal (or has a suffix).
Optional<String> string_value(const Literal& literal);

// A string literal whose value is `value`, at `span`: quotes, backslashes
// and control characters escaped, other characters kept as UTF-8. A value
// that is not UTF-8 is a programming error (InternalError).
Literal string_literal(StringView value, Span span = Span::call_site());

// A string literal whose value is the pieces one after another: one call
// where a chain of `+` would build and destroy a string per piece.
Literal string_literal(std::initializer_list<StringView> pieces, Span span = Span::call_site());

// `n` written with the `usize` suffix (`3usize`), at the call site.
Literal usize_literal(std::uint64_t n);

// `n` written without suffix, at the call site.
Literal unsuffixed_literal(std::uint64_t n);

// `code_point` written as a Rust escape, `\u{..}` in lowercase hex.
String unicode_escape(std::uint32_t code_point);

// The value of `true` or `false` (which are identifiers in the token model).
Optional<bool> bool_value(const TokenTree& token);

}  // namespace vexil::syntax
