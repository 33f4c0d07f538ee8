// What the fuzz targets hold the core to. Every check that fails prints what
// it found and aborts, so that libFuzzer keeps the input as a crash.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "base/str.h"
#include "syntax/token.h"

namespace vexil::fuzz {

// The eighteen derive names, as the proc-macro crate registers them.
inline constexpr StringView kDerives[] = {
    "EnumString",   "AsRefStr",          "VariantNames", "EnumVariantNames", "VariantArray",
    "AsStaticStr",  "IntoStaticStr",     "ToString",     "Display",          "EnumIter",
    "EnumIs",       "EnumTryAs",         "EnumTable",    "FromRepr",         "EnumMessage",
    "EnumProperty", "EnumDiscriminants", "EnumCount",
};

// The span indices that occur in `tokens`, groups' open and close included.
using SpanSet = std::unordered_set<std::uint32_t>;
SpanSet spans_of(const syntax::TokenStream& tokens);

// Prints `what` (and `context`, the input or output in question) to stderr
// and aborts.
[[noreturn]] void fail(StringView what, StringView context);

// True when `bytes` is well-formed UTF-8, as every text the compiler hands
// over is.
bool is_utf8(StringView bytes);

// Every identifier is one the compiler accepts as an identifier token, every
// literal is one literal token the compiler can parse, and every span is the
// call site or one of `allowed`. `context` names the output in a failure.
void check_tokens(const syntax::TokenStream& tokens, const SpanSet& allowed, StringView context);

// True when `tokens` is the entry frame's report of a failure of its own:
// `compile_error!` at the call site whose message starts with "internal
// error in vexil".
bool is_internal_error(const syntax::TokenStream& tokens);

// Structural equality: kinds, texts, delimiters, and spacing wherever it
// changes what the compiler reads (a punctuation character before another,
// and the quote of a lifetime). Spans are not compared.
bool same_tokens(const syntax::TokenStream& a, const syntax::TokenStream& b);

}  // namespace vexil::fuzz
