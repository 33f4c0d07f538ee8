// What the fuzz targets hold the core to. Every check that fails prints what
// it found and aborts, so that libFuzzer keeps the input as a crash.
//
// The checks do not ask the core what is valid: identifiers, UTF-8 and the
// wire format are judged by code of their own here, so that a mistake the
// core makes in building its output and in judging it cannot hide itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/str.h"
#include "derives.h"
#include "syntax/token.h"

namespace vexil::fuzz {

// The names of the derives, in the order of the core's list.
inline constexpr auto kDerives = [] {
  std::array<StringView, std::size(vexil::kDerives)> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = vexil::kDerives[i].derive;
  return names;
}();

// The span indices that occur in `tokens`, groups' open and close included.
using SpanSet = std::unordered_set<std::uint32_t>;
SpanSet spans_of(const syntax::TokenStream& tokens);

// Prints `what` (and `context`, the input or output in question) to stderr
// and aborts.
[[noreturn]] void fail(StringView what, StringView context);

// True when `bytes` is well-formed UTF-8 (shortest forms, no surrogates,
// nothing above U+10FFFF), as every text the compiler hands over is.
bool is_utf8(StringView bytes);

// The non-ASCII characters of an input's identifiers: those that begin one
// (after any `r#`) and those anywhere in one. A generated identifier may
// only use non-ASCII characters the input's identifiers used, in a place
// where the input used them: the derives build names from the input's, from
// the texts of its string literals (`default_with = "f"`) and from ASCII
// text, nothing else. A literal's characters count for both places.
// It also keeps each identifier's span, to tell a name copied from the
// input from one the derive made.
struct InputIdents {
  std::unordered_set<char32_t> start;
  std::unordered_set<char32_t> any;
  std::unordered_map<std::uint32_t, String> at_span;
  std::unordered_set<std::string> texts;
  void add(StringView text, syntax::Span span);
  void add_literal(StringView text);
  // True when the input has `text` at `span`.
  bool copied(StringView text, syntax::Span span) const;
};
InputIdents idents_of(const syntax::TokenStream& tokens);

// The hygiene checks of generated tokens (those at the call site), one bit
// each; see check_output.
enum Hygiene : unsigned {
  kHygienePrelude = 1,    // no path or macro starts with a bare prelude name
  kHygienePrimitive = 2,  // no path starts with a bare primitive type name
  kHygieneMethod = 4,     // no method call syntax on a value
  kHygieneAll = 7,
};

// The hygiene checks chosen by VEXIL_FUZZ_HYGIENE: unset or "all" is every
// check, "none" none, otherwise a comma-separated list of `prelude`,
// `primitive` and `method`. Anything else aborts with the usage.
unsigned hygiene_from_env();

// What an output may contain.
struct OutputRules {
  // Spans the output may use besides the call site: the input's.
  const SpanSet* spans = nullptr;
  // The spans of the input's `$crate` identifiers, the only places a
  // `$crate` may come from (null: the input had none).
  const SpanSet* dollar_crate = nullptr;
  // The input's identifiers (null: any non-ASCII identifier character that
  // is not plainly outside the identifier classes passes).
  const InputIdents* idents = nullptr;
  // Hygiene bits to check.
  unsigned hygiene = 0;
};

// Every identifier is one the compiler accepts as an identifier token, and
// those that declare a name (an item, a binding, a field) are not keywords
// (of any edition, unless the input uses the word as a name) or `_`, unless
// copied from the input; every literal is one literal token the compiler
// can parse; every span is the call site or one of `rules.spans`; and the
// chosen hygiene checks hold. `context` names the output in a failure.
void check_output(const syntax::TokenStream& tokens, const OutputRules& rules, StringView context);

// check_output with only the spans given, no hygiene and no input
// identifiers to compare with.
void check_tokens(const syntax::TokenStream& tokens, const SpanSet& allowed, StringView context);

// The frame's answer as bytes: well-formed records, balanced groups, UTF-8
// texts, and every span the call site or one of `spans`. Read here without
// the core's decoder.
void check_wire(const std::uint8_t* data, std::size_t size, const SpanSet& spans,
                StringView context);

// True when `tokens` is the entry frame's report of a failure of its own:
// `compile_error!` at the call site whose message starts with "internal
// error in vexil".
bool is_internal_error(const syntax::TokenStream& tokens);

// Structural equality: kinds, texts, delimiters, and spacing wherever it
// changes what the compiler reads (a punctuation character before another,
// and the quote of a lifetime). Spans are not compared.
bool same_tokens(const syntax::TokenStream& a, const syntax::TokenStream& b);

}  // namespace vexil::fuzz
