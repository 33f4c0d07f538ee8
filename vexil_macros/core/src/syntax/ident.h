// Identifiers.
#pragma once

#include "base/str.h"
#include "syntax/token.h"

namespace vexil::syntax {

// An identifier with `text` (which may start with "r#" for a raw one).
// Keywords and `_` are allowed; text that is no identifier at all (empty,
// `a-b`, `r#self`) is a programming error (InternalError).
Ident make_ident(StringView text, Span span = Span::call_site());

// True when the compiler makes one identifier token of `text`, which is
// what make_ident accepts: keywords and `_` included, and raw identifiers
// other than the few that cannot be raw.
bool is_identifier_token(StringView text);

// True for a Rust keyword that cannot be an identifier (strict and reserved
// keywords of the 2018+ editions, `_` not included).
bool is_keyword(StringView text);

// True for the keywords that some edition still accepts as identifiers
// (`async`, `await`, `dyn` and `try` before 2018, `gen` before 2024). The
// compiler has parsed the item in its own edition, so where it hands one over
// in an identifier's place, it is one.
bool is_edition_keyword(StringView text);

// True when `text` is an identifier the compiler accepts as written: a plain
// identifier (not a keyword, not `_`) or a raw one (`r#` followed by an
// identifier that may be raw), by the compiler's character classes
// (text/unicode_xid.h).
bool is_valid_ident(StringView text);

// The identifier's text without a leading "r#".
StringView unraw(const Ident& ident);

// `base` with `suffix` appended («Name» + `Iter`), at `span`; a raw base
// gives a raw identifier.
Ident suffixed_ident(const Ident& base, StringView suffix, Span span = Span::call_site());

}  // namespace vexil::syntax
