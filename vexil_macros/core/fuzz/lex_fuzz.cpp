// Fuzz target: the lexer on arbitrary text.
//
// Text either lexes or is refused with a Diagnostic; what lexes holds only
// identifiers and literals the compiler accepts, has a recorded position for
// every span, and prints back to the same tokens.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "base/str.h"
#include "checks.h"
#include "syntax/diagnostic.h"
#include "syntax/lex.h"
#include "syntax/literal.h"
#include "syntax/print.h"

namespace {

using namespace vexil;

// Every span of `tokens` has a recorded range that starts no later than it
// ends.
void check_positions(const syntax::SourceMap& map, const fuzz::SpanSet& spans, StringView input) {
  for (std::uint32_t index : spans) {
    if (index == 0) fuzz::fail("a lexed token at the call site", input);
    const syntax::SourceRange r = map.range(syntax::Span{index});
    const bool ordered =
        r.start.line < r.end.line || (r.start.line == r.end.line && r.start.column <= r.end.column);
    if (r.start.line == 0 || r.start.column == 0 || !ordered) {
      fuzz::fail("span " + decimal(index) + " has no sound position", input);
    }
  }
}

// String values resolve without failing on anything the lexer accepts.
void read_string_values(const syntax::TokenStream& tokens) {
  for (const syntax::TokenTree& t : tokens) {
    if (const syntax::Group* g = t.group()) {
      read_string_values(g->stream);
    } else if (const syntax::Literal* l = t.literal()) {
      (void)syntax::string_value(*l);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const StringView input(reinterpret_cast<const char*>(data), size);
  syntax::SourceMap map;
  syntax::TokenStream tokens;
  try {
    tokens = syntax::lex(input, map);
  } catch (const syntax::Diagnostic&) {
    return 0;
  } catch (const std::exception& e) {
    fuzz::fail(String("the lexer threw ") + e.what(), input);
  }
  // Nothing but UTF-8 reaches the lexer from the compiler; other bytes need
  // only not crash it.
  if (!fuzz::is_utf8(input)) return 0;

  const fuzz::SpanSet spans = fuzz::spans_of(tokens);
  check_positions(map, spans, input);
  fuzz::check_tokens(tokens, spans, input);
  read_string_values(tokens);

  const String printed = syntax::to_source(tokens);
  syntax::TokenStream again;
  try {
    again = syntax::lex(printed);
  } catch (const syntax::Diagnostic& d) {
    fuzz::fail("the printed tokens do not lex: " + d.messages().front().text, printed);
  }
  if (!fuzz::same_tokens(tokens, again)) {
    fuzz::fail("the printed tokens lex differently", String(input) + "\n--- printed:\n" + printed);
  }
  return 0;
}
