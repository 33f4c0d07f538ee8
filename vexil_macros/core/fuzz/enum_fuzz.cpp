// Fuzz target: every derive on an enum built from the fuzzer's bytes as wire
// records (enum_grammar.h), the tokens the compiler may hand over included.
//
// An item the compiler parses, the core parses too. Whatever a derive
// answers, the answer is well-formed wire records (read
// here without the core's decoder), never the internal error, and holds
// only identifiers and literals the compiler accepts, spans of the input,
// `$crate` only where the input had it, and, by VEXIL_FUZZ_HYGIENE, no bare
// prelude or primitive names and no method calls in generated tokens.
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
#include "syntax/print.h"
#include "syntax/wire.h"
#include "type_grammar.h"

namespace {

using namespace vexil;

Generator generator_of(StringView name) {
  const Generator g = find_generator(name);
  if (g == nullptr) {
    std::fprintf(stderr, "no generator registered for %.*s\n", static_cast<int>(name.size()),
                 name.data());
    std::abort();
  }
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const unsigned hygiene = fuzz::hygiene_from_env();
  // VEXIL_FUZZ_PRINT=1 shows each input as source (for replaying one by hand).
  static const bool print = std::getenv("VEXIL_FUZZ_PRINT") != nullptr;
  const fuzz::EnumInput in = fuzz::build_enum(data, size);
  if (print) std::printf("%s\n", in.source.c_str());
  fuzz::OutputRules rules;
  rules.spans = &in.spans;
  rules.dollar_crate = &in.dollar_crate;
  rules.idents = &in.idents;
  rules.hygiene = hygiene;
  if (in.parses) {
    // An item the compiler parses is one the core parses: every refusal
    // of a derive is its own diagnostic, never the parser's.
    // And its types are types to derive_fuzz's grammar of them, which
    // decides what that target runs.
    syntax::InputItem item;
    try {
      item = syntax::parse_item(syntax::decode(in.wire.data(), in.wire.size()));
    } catch (const syntax::Diagnostic& d) {
      fuzz::fail("an item the compiler parses is refused: " + d.messages().front().text,
                 StringView(in.source));
    }
    if (const String fault = fuzz::item_syntax_fault(item); !fault.empty()) {
      fuzz::fail("the type grammar refuses an item the compiler parses: " + fault,
                 StringView(in.source));
    }
  }
  for (StringView derive : fuzz::kDerives) {
    const vexil::List<std::uint8_t> out =
        run_frame(generator_of(derive), in.wire.data(), in.wire.size());
    const String context = String(derive) + " on:\n" + String(StringView(in.source));
    fuzz::check_wire(out.data(), out.size(), in.spans, context);
    syntax::TokenStream output;
    try {
      output = syntax::decode(out.data(), out.size());
    } catch (...) {
      fuzz::fail("the frame's answer does not decode", context);
    }
    const String report = context + "\n--- answer:\n" + syntax::to_source(output);
    if (fuzz::is_internal_error(output)) fuzz::fail("internal error", report);
    fuzz::check_output(output, rules, report);
  }
  return 0;
}
