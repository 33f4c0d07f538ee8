/*
 * Converts between string values and the source text of Rust literals. Reading strips the quotes
 * or the raw fence and resolves the body, by copying it for raw strings or by interpreting escapes
 * for quoted ones; anything malformed gives no value. Writing goes the other way, decoding the
 * value one code point at a time and escaping what would break the literal or be hard to see. The
 * small helpers at the end build number literals and read boolean tokens.
 */
#include "syntax/literal.h"

#include "base/error.h"
#include "base/str.h"

namespace vexil::syntax {
namespace {

// Returns -1 for a character that is no hex digit, so callers must test the sign before using the
// value.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void append_utf8(String& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point of the UTF-8 sequence at `s[i]`, advancing `i`; nothing
// for a malformed sequence.
Optional<std::uint32_t> decode_utf8(StringView s, std::size_t& i) {
  auto byte = [&](std::size_t k) -> std::uint32_t {
    return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u;
  };
  std::uint32_t c = byte(i);
  // The lead byte alone fixes the length. A length of 0 marks bytes that cannot start a sequence:
  // continuation bytes, C0, C1, and F5 upwards.
  std::size_t n = c < 0x80 ? 1 : c < 0xC2 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 0;
  if (n == 0) return none;
  // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three and
  // 0x07 for four.
  if (n > 1) c &= 0x3Fu >> (n - 1);
  for (std::size_t k = 1; k < n; ++k) {
    std::uint32_t b = byte(i + k);
    if ((b & 0xC0u) != 0x80u) return none;
    c = (c << 6) | (b & 0x3Fu);
  }
  // The smallest code point that needs each length, indexed by `n`. A smaller result is an
  // overlong form: E0 80 80 decodes to 0, below 0x800, and is refused.
  static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return none;
  // Advances only on success, so after a failure the caller's index is still at the bad sequence.
  i += n;
  return c;
}

// The body of a raw string, CRLF read as LF; nothing for a bare CR.
Optional<String> raw_value(StringView body) {
  String out;
  out.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\r') {
      if (i + 1 >= body.size() || body[i + 1] != '\n') return none;
      // Only the CR is skipped; the LF after it is copied on the next round.
      continue;
    }
    out += body[i];
  }
  return out;
}

// The body of a quoted string with its escapes resolved; nothing for an
// invalid escape, an unescaped `"` or a bare CR.
Optional<String> cooked_value(StringView body) {
  String out;
  out.reserve(body.size());
  std::size_t i = 0;
  while (i < body.size()) {
    char c = body[i];
    if (c == '"') return none;
    if (c == '\r') {
      if (i + 1 >= body.size() || body[i + 1] != '\n') return none;
      ++i;
      continue;
    }
    if (c != '\\') {
      out += c;
      ++i;
      continue;
    }
    // A body ending in a lone backslash means that the last quote of the text was escaped, as in
    // `"a\"`, so the literal was not closed.
    if (i + 1 >= body.size()) return none;
    char e = body[i + 1];
    // From here on `i` is just after the escape letter, and each case moves it past whatever else
    // it reads.
    i += 2;
    switch (e) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case '\\':
        out += '\\';
        break;
      case '0':
        out += '\0';
        break;
      case '\'':
        out += '\'';
        break;
      case '"':
        out += '"';
        break;
      case 'x': {
        if (i + 2 > body.size()) return none;
        int hi = hex_digit(body[i]);
        int lo = hex_digit(body[i + 1]);
        // In a string literal `\x` may go up to 7F, so the high digit is at most 7. This also
        // keeps the appended byte ASCII and the result valid UTF-8.
        if (hi < 0 || lo < 0 || hi > 7) return none;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      case 'u': {
        if (i >= body.size() || body[i] != '{') return none;
        ++i;
        std::uint32_t value = 0;
        int digits = 0;
        for (;; ++i) {
          if (i >= body.size()) return none;
          char d = body[i];
          if (d == '}') break;
          if (d == '_' && digits > 0) continue;
          int v = hex_digit(d);
          // At most six digits are taken, so `value` stays within 0xFFFFFF and cannot overflow
          // before the range check.
          if (v < 0 || ++digits > 6) return none;
          value = value * 16 + static_cast<std::uint32_t>(v);
        }
        ++i;
        if (digits == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
          return none;
        }
        append_utf8(out, value);
        break;
      }
      // Accepts a backslash before CRLF like one before LF. `i` is at the LF, which the loop below
      // then removes with the indentation of the next line.
      case '\r':
        if (i >= body.size() || body[i] != '\n') return none;
        [[fallthrough]];
      case '\n':
        // A line continuation: the newline and the whitespace after it go.
        while (i < body.size() &&
               (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' || body[i] == '\r')) {
          ++i;
        }
        break;
      default:
        return none;
    }
  }
  return out;
}

// Characters a reader should see escaped: C1 controls, and the bidirectional
// overrides the compiler warns about in literals.
bool needs_unicode_escape(std::uint32_t c) {
  return (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

String hex(std::uint32_t value) {
  const char* digits = "0123456789abcdef";
  String out;
  // The loop body runs once even for 0, which gives "0" and not an empty string. Digits come out
  // lowest first, so each is put in front.
  do {
    out.insert(0, digits[value % 16]);
    value /= 16;
  } while (value != 0);
  return out;
}

}  // namespace

String unicode_escape(std::uint32_t code_point) { return "\\u{" + hex(code_point) + "}"; }

// Gives a value for plain and raw string literals without a suffix. Byte strings, C strings,
// characters and numbers give nothing, as they start with neither `"` nor `r`.
Optional<String> string_value(const Literal& literal) {
  StringView text = literal.text;
  // The size test keeps a lone `"` from counting as both its opening and its closing quote.
  if (text.size() >= 2 && text.front() == '"') {
    if (text.back() != '"') return none;
    return cooked_value(text.substr(1, text.size() - 2));
  }
  if (text.size() < 3 || text.front() != 'r') return none;
  std::size_t hashes = text.find_first_not_of('#', 1);
  if (hashes == StringView::npos || text[hashes] != '"') return none;
  // The index of the quote less one, for the `r`, is the number of hashes. In `r#"a"#` the quote
  // is at 2, so there is one hash and the body starts at 3.
  hashes -= 1;
  String fence = "\"" + String(hashes, '#');
  std::size_t body = hashes + 2;
  // The first closing fence must end the text; anything after is a suffix.
  std::size_t close = text.find(fence, body);
  if (close == StringView::npos || close + fence.size() != text.size()) return none;
  return raw_value(text.substr(body, close - body));
}

// Uses just those escapes that cooked_value resolves, so string_value gives `value` back from the
// result. A value that is not UTF-8 cannot be written as a string literal and throws
// InternalError.
Literal string_literal(StringView value, Span span) {
  String text = "\"";
  text.reserve(value.size() + 2);
  for (std::size_t i = 0; i < value.size();) {
    // decode_utf8 moves `i` on, so the start is kept to copy a character's original bytes when it
    // needs no escape.
    std::size_t at = i;
    Optional<std::uint32_t> c = decode_utf8(value, i);
    if (!c) throw InternalError("string_literal: value is not valid UTF-8");
    switch (*c) {
      case '"':
        text += "\\\"";
        break;
      case '\\':
        text += "\\\\";
        break;
      case '\n':
        text += "\\n";
        break;
      case '\r':
        text += "\\r";
        break;
      case '\t':
        text += "\\t";
        break;
      case '\0':
        text += "\\0";
        break;
      default:
        if (*c < 0x20 || *c == 0x7F || needs_unicode_escape(*c)) {
          text += unicode_escape(*c);
        } else {
          text.append(value.substr(at, i - at));
        }
    }
  }
  text += '"';
  return Literal{std::move(text), span};
}

// Joins the pieces before decoding, so a character may even be split between two of them.
Literal string_literal(std::initializer_list<StringView> pieces, Span span) {
  String value;
  for (StringView piece : pieces) value += piece;
  return string_literal(value, span);
}

// The suffix fixes the type: 3 becomes `3usize`, which the compiler will not infer as another
// integer type.
Literal usize_literal(std::uint64_t n) { return Literal{decimal(n) + "usize", Span::call_site()}; }

// Without a suffix the literal takes its type from where it is used, and it can stand where a
// suffix is not allowed, as in a tuple index.
Literal unsuffixed_literal(std::uint64_t n) { return Literal{decimal(n), Span::call_site()}; }

// In Rust's token streams `true` and `false` are identifiers and not literals, so the test is on
// the identifier. Any other token gives nothing, which is distinct from false.
Optional<bool> bool_value(const TokenTree& token) {
  if (token.is_ident("true")) return true;
  if (token.is_ident("false")) return false;
  return none;
}

}  // namespace vexil::syntax
