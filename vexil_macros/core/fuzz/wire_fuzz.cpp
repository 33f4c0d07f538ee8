// Fuzz target: the wire decoder, and the entry frame, on arbitrary bytes.
//
// The first byte picks what runs on the rest: one of the derives, or the
// frame's echo. A buffer either decodes or is refused with
// InternalError (or the depth Diagnostic); one that decodes encodes
// back to the same bytes. Whatever the bytes, the frame answers with a
// buffer that decodes and uses no span the input did not have.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "base/error.h"
#include "base/list.h"
#include "checks.h"
#include "frame.h"
#include "syntax/diagnostic.h"
#include "syntax/print.h"
#include "syntax/wire.h"

namespace {

using namespace vexil;

constexpr std::size_t kChoices = std::size(fuzz::kDerives) + 1;

String hex(const std::uint8_t* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  String out;
  for (std::size_t i = 0; i < size; ++i) {
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 0xF];
  }
  return out;
}

bool texts_are_utf8(const syntax::TokenStream& tokens) {
  for (const syntax::TokenTree& t : tokens) {
    if (const syntax::Group* g = t.group()) {
      if (!texts_are_utf8(g->stream)) return false;
    } else if (const syntax::Ident* i = t.ident()) {
      if (!fuzz::is_utf8(i->text)) return false;
    } else if (const syntax::Literal* l = t.literal()) {
      if (!fuzz::is_utf8(l->text)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t choice = data[0] % kChoices;
  const std::uint8_t* buffer = data + 1;
  const std::size_t len = size - 1;

  fuzz::SpanSet spans;
  bool utf8 = true;  // of every text in the buffer, when it decodes
  try {
    const syntax::TokenStream tokens = syntax::decode(buffer, len);
    if (syntax::encode(tokens) != vexil::List<std::uint8_t>(buffer, buffer + len)) {
      fuzz::fail("a decoded buffer encodes to other bytes", hex(buffer, len));
    }
    // Raw bytes may carry the call-site flag on input spans too; the
    // bridge never sends it, and the answer is compared without it.
    for (std::uint32_t span : fuzz::spans_of(tokens)) {
      spans.insert(span & ~syntax::Span::kResolvedAtCallSite);
    }
    utf8 = texts_are_utf8(tokens);
  } catch (const InternalError&) {
  } catch (const syntax::Diagnostic&) {
  } catch (const std::exception& e) {
    fuzz::fail(String("the decoder threw ") + e.what(), hex(buffer, len));
  }

  const Generator generate =
      choice < std::size(fuzz::kDerives) ? find_generator(fuzz::kDerives[choice]) : nullptr;
  vexil::List<std::uint8_t> out;
  try {
    out = run_frame(generate, buffer, len);
  } catch (const std::exception& e) {
    // Text that is not UTF-8 is outside the frame's contract (the compiler
    // sends none); with that the frame may fail, but never crash.
    if (utf8) fuzz::fail(String("the frame threw ") + e.what(), hex(buffer, len));
    return 0;
  }
  syntax::TokenStream output;
  try {
    output = syntax::decode(out.data(), out.size());
  } catch (const std::exception& e) {
    fuzz::fail(String("the frame's answer does not decode: ") + e.what(), hex(buffer, len));
  } catch (const syntax::Diagnostic&) {
    fuzz::fail("the frame's answer nests too deep", hex(buffer, len));
  }
  // Identifiers and literals are only checked on lexed input (derive_fuzz):
  // these bytes may carry texts the compiler never sends.
  for (std::uint32_t span : fuzz::spans_of(output)) {
    const std::uint32_t index = span & ~syntax::Span::kResolvedAtCallSite;
    if (index != 0 && !spans.contains(index)) {
      fuzz::fail("the frame's answer has span " + decimal(index) + ", which the input did not",
                 hex(buffer, len) + "\n--- answer:\n" + syntax::to_source(output));
    }
  }
  return 0;
}
