// The entry frame: every derive runs here between the bridge's two halves.
#include "lib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

#include "base/error.h"
#include "base/list.h"
#include "base/str.h"
#include "derives.h"
#include "frame.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/item.h"
#include "syntax/item_cache.h"
#include "syntax/print.h"
#include "syntax/wire.h"
#include "text/unicode_xid.h"

namespace vexil {
namespace {

using syntax::Diagnostic;
using syntax::InputItem;
using syntax::TokenStream;

// `s` with each byte that is not part of well-formed UTF-8 replaced by
// U+FFFD, so that any text can go into a string literal.
String valid_utf8(StringView s) {
  String out;
  out.reserve(s.size());
  while (!s.empty()) {
    char32_t c = 0;
    std::size_t n = text::decode_utf8(s, c);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      n = 1;
    } else {
      out.append(s.substr(0, n));
    }
    s.remove_prefix(n);
  }
  return out;
}

// True when `s` is well-formed UTF-8 (the environment may hold any bytes).
bool is_utf8(StringView s) { return valid_utf8(s) == s; }

// Prints the output of this invocation when VEXIL_DEBUG is "1" or the
// enum's name; prints nothing when it is unset, empty or not UTF-8.
void debug_print_generated(const InputItem& item, const TokenStream& tokens) {
  const char* raw = std::getenv("VEXIL_DEBUG");
  if (raw == nullptr) return;
  StringView value(raw);
  if (!is_utf8(value)) return;
  // "1" and the name are tested separately, but no identifier is "1", so
  // at most one of them prints.
  if (value == "1" || value == item.name.text) {
    String text = syntax::to_source(tokens);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

// Generate, render failures, offer to the debug print. The mistakes a
// derive reported and carried on past come first, then its output: that
// output is complete (a faulty attribute counts as absent), so the user sees
// each mistake and nothing that follows from it. A thrown Diagnostic ends
// the derive, and only the diagnostics are returned.
TokenStream run_generator(Generator generate, const InputItem& item) {
  TokenStream output;
  syntax::ReportedDiagnostics reported;
  try {
    output = generate(item);
  } catch (const Diagnostic& d) {
    reported.list().add(d);
    output = TokenStream{};
  }
  if (!reported.list().empty()) {
    TokenStream errors = reported.list().render();
    errors.append(output.begin(), output.end());
    output = std::move(errors);
  }
  debug_print_generated(item, output);
  return output;
}

// For each byte, whether it is an ASCII letter, digit or `_`: one load a
// character in the unoptimised build the macro crate makes of the core.
constexpr struct IdentBytes {
  bool table[256] = {};
  constexpr IdentBytes() {
    for (int c = 0; c < 256; ++c) {
      table[c] =
          (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
  }
} kIdentBytes;

// Whether `text` is letters, digits and `_`, not starting with a digit: the
// ASCII identifiers that generated code is made of, which the compiler
// takes whatever they spell (a keyword or `_` included).
bool is_plain_identifier(StringView text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  if (n == 0 || (p[0] >= '0' && p[0] <= '9')) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!kIdentBytes.table[p[i]]) return false;
  }
  return true;
}

// Every identifier the compiler receives must be one it accepts; anything
// else is a bug of the core and is reported as such rather than left to
// abort the compiler. `$crate` is one when it was copied from the input,
// which is the only place it can come from.
void check_identifiers(const TokenStream& tokens) {
  for (const syntax::TokenTree& t : tokens) {
    const syntax::TokenTree::Kind kind = t.kind();
    if (kind == syntax::TokenTree::Kind::Group) {
      check_identifiers(t.group()->stream);
    } else if (kind == syntax::TokenTree::Kind::Ident) {
      const syntax::Ident& i = *t.ident();
      if (!is_plain_identifier(i.text) && !syntax::is_identifier_token(i.text) &&
          !(i.text == "$crate" && i.span.position() != 0)) {
        throw InternalError("invalid identifier `" + i.text + "` generated");
      }
    }
  }
}

List<std::uint8_t> internal_error(const char* what) {
  // The message may quote generated text that is not UTF-8.
  String message = "internal error in vexil: " + valid_utf8(what);
  return syntax::encode(Diagnostic(syntax::Span::call_site(), message).render());
}

VexilBuffer to_buffer(const List<std::uint8_t>& bytes) {
  auto* data = static_cast<std::uint8_t*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
  if (data == nullptr) return VexilBuffer{nullptr, 0};
  if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
  return VexilBuffer{data, bytes.size()};
}

}  // namespace

Generator find_generator(StringView derive) {
  for (const Registration& r : kDerives) {
    if (r.derive == derive) return r.generate;
  }
  return nullptr;
}

List<std::uint8_t> run_frame(Generator generate, const std::uint8_t* input, std::size_t len) {
  try {
    // The next derive of a list reuses the item the one before parsed.
    if (generate != nullptr) {
      if (const InputItem* item = syntax::remembered_item(input, len)) {
        TokenStream output = run_generator(generate, *item);
        check_identifiers(output);
        return syntax::encode(output);
      }
    }
    TokenStream tokens;
    try {
      tokens = syntax::decode(input, len);
    } catch (const Diagnostic& d) {
      // Well-formed input the core declines (nesting beyond its limit).
      return syntax::encode(d.render());
    }
    if (generate == nullptr) return syntax::encode(tokens);
    InputItem item;
    TokenStream output;
    try {
      item = syntax::parse_item(tokens);
    } catch (const Diagnostic& d) {
      output = d.render();
    }
    if (output.empty()) {
      output = run_generator(generate, syntax::remember_item(input, len, std::move(item)));
    }
    check_identifiers(output);
    return syntax::encode(output);
  } catch (const std::exception& e) {
    return internal_error(e.what());
  } catch (...) {
    return internal_error("unexpected failure");
  }
}

}  // namespace vexil

extern "C" VexilBuffer vexil_expand(const std::uint8_t* derive, std::size_t derive_len,
                                    const std::uint8_t* input, std::size_t len) noexcept {
  try {
    const vexil::StringView name(reinterpret_cast<const char*>(derive), derive_len);
    if (name.empty()) return vexil::to_buffer(vexil::run_frame(nullptr, input, len));
    vexil::Generator generate = vexil::find_generator(name);
    if (generate == nullptr) {
      return vexil::to_buffer(
          vexil::internal_error(("unknown derive `" + vexil::String(name) + "`").c_str()));
    }
    return vexil::to_buffer(vexil::run_frame(generate, input, len));
  } catch (...) {
    // Out of memory even for the error: the bridge reports an empty buffer.
    return VexilBuffer{nullptr, 0};
  }
}

extern "C" void vexil_free(VexilBuffer buffer) noexcept { std::free(buffer.data); }

extern "C" bool vexil_is_identifier(const std::uint8_t* text, std::size_t len) noexcept {
  return vexil::syntax::is_identifier_token(
      vexil::StringView(reinterpret_cast<const char*>(text), len));
}
