// Fuzz target: every derive on lexed text, through the entry frame.
//
// The text is lexed with numbered spans and handed to the frame as the
// compiler would hand it over: as the item when it parses as one, otherwise
// wrapped as the variants of `enum Fuzz { ... }` (and once as it is, for the
// parser's errors). An item the core's parser takes but the compiler would
// not have parsed, for a field type that is not a type and the like
// (type_grammar.h), is left out: the compiler never hands a derive one. Whatever the derive
// answers, expansion or compile error, it is never the internal error, holds only identifiers and
// literals the compiler accepts, and points only at spans of the input; by VEXIL_FUZZ_HYGIENE, its
// generated tokens are hygienic (checks.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/list.h"
#include "base/str.h"
#include "checks.h"
#include "enum_grammar.h"
#include "frame.h"
#include "syntax/diagnostic.h"
#include "syntax/item.h"
#include "syntax/lex.h"
#include "syntax/print.h"
#include "syntax/wire.h"
#include "type_grammar.h"

namespace {

using namespace vexil;
using syntax::TokenStream;

const vexil::List<Generator>& generators() {
  static const vexil::List<Generator> all = [] {
    vexil::List<Generator> out;
    for (StringView name : fuzz::kDerives) {
      const Generator g = find_generator(name);
      if (g == nullptr) {
        std::fprintf(stderr, "no generator registered for %.*s\n", static_cast<int>(name.size()),
                     name.data());
        std::abort();
      }
      out.push_back(g);
    }
    return out;
  }();
  return all;
}

// What the core's parser makes of `tokens`: Parsed, or NotAnItem when it
// refuses them; NeverHandedOver when it takes them but the compiler would
// not have (a field type that is not a type, say: type_grammar.h).
enum class Parse { Parsed, NotAnItem, NeverHandedOver };

Parse parse(const TokenStream& tokens) {
  // VEXIL_FUZZ_PRINT=1 says why an input is left out (for replaying by hand).
  static const bool print = std::getenv("VEXIL_FUZZ_PRINT") != nullptr;
  try {
    const syntax::InputItem item = syntax::parse_item(tokens);
    const String fault = fuzz::item_syntax_fault(item);
    if (fault.empty()) return Parse::Parsed;
    if (print) std::printf("left out, not what the compiler hands over: %s\n", fault.c_str());
    return Parse::NeverHandedOver;
  } catch (const syntax::Diagnostic&) {
    return Parse::NotAnItem;
  }
}

// `enum Fuzz { «tokens» }`, the wrapper at the call site.
TokenStream as_variants(TokenStream tokens) {
  syntax::Group body;
  body.delimiter = syntax::Delimiter::Brace;
  body.stream = std::move(tokens);
  return {syntax::Ident{"enum", syntax::Span::call_site()},
          syntax::Ident{"Fuzz", syntax::Span::call_site()}, std::move(body)};
}

void run(StringView derive, Generator generate, const TokenStream& item,
         const fuzz::OutputRules& rules, StringView input) {
  const vexil::List<std::uint8_t> wire = syntax::encode(item);
  const vexil::List<std::uint8_t> out = run_frame(generate, wire.data(), wire.size());
  const String context = String(derive) + " on:\n" + String(input);
  TokenStream output;
  try {
    output = syntax::decode(out.data(), out.size());
  } catch (...) {
    fuzz::fail("the frame's answer does not decode", context);
  }
  if (fuzz::is_internal_error(output)) {
    fuzz::fail("internal error", context + "\n--- answer:\n" + syntax::to_source(output));
  }
  fuzz::check_output(output, rules, context + "\n--- answer:\n" + syntax::to_source(output));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const StringView input(reinterpret_cast<const char*>(data), size);
  // The compiler hands over UTF-8 only; the lexer's own target covers the rest.
  if (!fuzz::is_utf8(input)) return 0;
  syntax::SourceMap map;
  TokenStream tokens;
  try {
    tokens = syntax::lex(input, map);
  } catch (...) {
    return 0;
  }
  static const unsigned hygiene = fuzz::hygiene_from_env();
  const fuzz::SpanSet spans = fuzz::spans_of(tokens);
  const fuzz::InputIdents idents = fuzz::idents_of(tokens);
  fuzz::OutputRules rules;
  rules.spans = &spans;
  rules.idents = &idents;
  rules.hygiene = hygiene;
  Parse parsed = parse(tokens);
  if (parsed == Parse::NotAnItem) {
    TokenStream wrapped = as_variants(tokens);
    parsed = parse(wrapped);
    // Variants the compiler would not parse: left out, and out of the
    // corpus.
    if (parsed == Parse::NeverHandedOver) return -1;
    // Every derive parses first, so one of them shows the parser's error.
    run(fuzz::kDerives[0], generators()[0], tokens, rules, input);
    tokens = std::move(wrapped);
  }
  if (parsed == Parse::NeverHandedOver) return -1;
  for (std::size_t i = 0; i < generators().size(); ++i) {
    run(fuzz::kDerives[i], generators()[i], tokens, rules, input);
  }
  return 0;
}
