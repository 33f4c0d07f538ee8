// The wire format: how token streams cross between the proc-macro crate and
// the core. This comment is its only description; the Rust half
// (vexil_macros/src/bridge.rs) and this C++ half implement it, and the
// bridge's round-trip test keeps the two in step.
//
// A buffer is a flat pre-order list of records, one per token tree, each
// starting with a tag byte. A group is written as its open record, then the
// records of its contents, then a close record. Every integer (`u32`) is
// four bytes in the machine's native byte order: both halves run in the same
// process. Text is UTF-8 and carries no terminator.
//
//   tag 0  group open    delimiter byte (0 Parenthesis, 1 Brace, 2 Bracket,
//                        3 None), u32 whole span, u32 open span,
//                        u32 close span
//   tag 1  group close   no payload; closes the innermost open group
//   tag 2  identifier    u32 span, u32 length, text (a raw identifier keeps
//                        its `r#`)
//   tag 3  punctuation   u32 span, the ASCII character byte, spacing byte
//                        (0 Alone, 1 Joint)
//   tag 4  literal       u32 span, u32 length, source text (quotes, prefixes
//                        and suffixes included, as the compiler prints it)
//
// A span is an index into the table that the Rust side keeps while a derive
// runs: 0 is the call site, every other value names a span of the input. With
// the top bit set (Span::kResolvedAtCallSite), the rest names an input span
// whose position the token takes, resolving names as at the call site. The
// compiler only lets a group be given one span, so the Rust side keeps the
// whole span; open and close travel for the core's diagnostics.
//
// An empty buffer is the empty stream. Every open group must be closed by
// the end of the buffer, and no close record may come without an open one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/list.h"
#include "syntax/token.h"

namespace vexil::syntax {

// The buffer for `tokens`. Throws InternalError if a text is longer than
// a u32 can count.
List<std::uint8_t> encode(const TokenStream& tokens);

// The deepest nesting of groups that decode accepts. The rest of the core
// recurses on depth, and the bridge runs it on a stack sized for this many
// levels; it lies above what the compiler itself parses on its default
// stack (about 10,500 levels).
inline constexpr std::size_t kMaxDepth = 16384;

// The tokens written in `data[0, len)`. Throws a Diagnostic at the call site
// when groups nest more than kMaxDepth deep (legitimate input that vexil
// declines), and InternalError when the bytes are not a well-formed
// buffer (truncated record, unknown tag, delimiter or spacing byte, a
// punctuation byte that is not a Rust punctuation character, unbalanced
// groups). Text is not checked for UTF-8: the Rust side only ever sends
// valid strings. Neither function recurses on depth.
TokenStream decode(const std::uint8_t* data, std::size_t len);

}  // namespace vexil::syntax
