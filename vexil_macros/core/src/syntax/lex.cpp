/*
 * Turns Rust source text into nested token streams in one left-to-right pass. The Lexer first
 * checks the whole text as UTF-8, then repeatedly consumes one token, comment or space at its
 * cursor, with scanning helpers that return end offsets and emitters that append to the current
 * stream. An opening delimiter parks that stream on a stack, and its closing delimiter wraps what
 * was gathered since into a group and restores the parked one. Spans are either one fixed span or
 * fresh entries in a SourceMap, positioned by a Locator that prefers growing offsets. Errors leave
 * as a thrown Diagnostic.
 */
#include "syntax/lex.h"

#include <cstddef>
#include <utility>

#include "base/list.h"
#include "base/str.h"
#include "syntax/diagnostic.h"
#include "syntax/literal.h"
#include "text/unicode_xid.h"

namespace vexil::syntax {

// The range is stored before the span is made, so the first span is number 1 and 0 stays free for
// the call site. Spans already handed out keep their meaning because ranges are only appended.
Span SourceMap::add(SourceRange range) {
  ranges_.push_back(range);
  return Span{static_cast<std::uint32_t>(ranges_.size())};
}

// Span n sits at index n - 1, as add() numbers from 1. A span past the end, such as one from a
// larger map, gives a zero range instead of reading outside the list.
SourceRange SourceMap::range(Span span) const {
  const std::uint32_t at = span.position();
  if (at == 0 || at > ranges_.size()) return {};
  return ranges_[at - 1];
}

namespace {

constexpr std::size_t kNone = StringView::npos;

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// The length of the character at `i` when it may start an identifier (`_`
// or XID_Start), 0 otherwise.
std::size_t ident_start_length(StringView s, std::size_t i) {
  // The bounds test comes before substr because callers look ahead past the end of the text. `_`
  // is named separately since it is not in XID_Start, though Rust lets identifiers begin with it.
  char32_t c = 0;
  std::size_t n = i < s.size() ? text::decode_utf8(s.substr(i), c) : 0;
  return n != 0 && (c == '_' || text::is_xid_start(c)) ? n : 0;
}

// The length of the character at `i` when it may continue an identifier
// (XID_Continue), 0 otherwise.
std::size_t ident_continue_length(StringView s, std::size_t i) {
  char32_t c = 0;
  std::size_t n = i < s.size() ? text::decode_utf8(s.substr(i), c) : 0;
  return n != 0 && text::is_xid_continue(c) ? n : 0;
}

// Takes the 0 that Lexer::at gives past the end as no punctuation. `'` is not in the set, because
// a quote may begin a character literal and quote() has to decide.
bool is_punct_char(unsigned char c) {
  return c != 0 && StringView("!#$%&*+,-./:;<=>?@^|~").find(static_cast<char>(c)) != kNone;
}

bool is_ascii_space(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The length of the well-formed UTF-8 sequence starting at `i`, 0 if none.
std::size_t utf8_length(StringView s, std::size_t i) {
  // Bytes past the end read as 0, which is no continuation byte, so a sequence cut off by the end
  // of the text fails the tests below without separate length checks.
  auto byte = [&](std::size_t k) -> unsigned {
    return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u;
  };
  auto cont = [&](std::size_t k) { return (byte(k) & 0xC0u) == 0x80u; };
  unsigned c = byte(i);
  if (c < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes; neither may
  // start a sequence, so both fall through to the final 0.
  if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    unsigned c1 = byte(i + 1);
    if (c == 0xE0 && c1 < 0xA0) return 0;   // overlong
    if (c == 0xED && c1 >= 0xA0) return 0;  // surrogate
    return cont(i + 1) && cont(i + 2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    unsigned c1 = byte(i + 1);
    if (c == 0xF0 && c1 < 0x90) return 0;   // overlong
    if (c == 0xF4 && c1 >= 0x90) return 0;  // above U+10FFFF
    return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
  }
  return 0;
}

// The length of the non-ASCII whitespace character at `i` (U+0085, U+200E,
// U+200F, U+2028, U+2029), 0 if there is none.
std::size_t unicode_space_length(StringView s, std::size_t i) {
  StringView rest = s.substr(i, 3);
  if (rest.substr(0, 2) == "\xC2\x85") return 2;
  if (rest == "\xE2\x80\x8E" || rest == "\xE2\x80\x8F" || rest == "\xE2\x80\xA8" ||
      rest == "\xE2\x80\xA9") {
    return 3;
  }
  return 0;
}

// A raw string literal holding `text`, with just enough `#` that no `"#...`
// inside can end it.
String raw_string_literal(StringView text) {
  // `run` counts a quote and the `#` directly after it, and the longest run gives the fence. For
  // the text `a"#b` the run is 2, giving `r##"a"#b"##`; a text without quotes needs no `#` at all.
  std::size_t hashes = 0;
  std::size_t run = 0;
  for (char c : text) {
    if (c == '"') {
      run = 1;
    } else if (c == '#' && run > 0) {
      ++run;
    } else {
      run = 0;
    }
    if (run > hashes) hashes = run;
  }
  String fence(hashes, '#');
  return "r" + fence + "\"" + String(text) + "\"" + fence;
}

// Turns spans into line and column positions. Positions are asked for in
// (almost always) increasing order, so it walks forward from the last one.
class Locator {
 public:
  explicit Locator(StringView text) : text_(text) {}

  SourcePosition at(std::size_t offset) {
    // An offset behind the last one restarts the walk from the top of the text, which is correct
    // but costs a full rescan. Callers should ask for a start before its end.
    if (offset < offset_) {
      offset_ = 0;
      position_ = SourcePosition{1, 1};
    }
    // An offset beyond the text gives the end position, which the scanners rely on when an error
    // range runs past the last byte.
    for (; offset_ < offset && offset_ < text_.size(); ++offset_) {
      unsigned char c = static_cast<unsigned char>(text_[offset_]);
      if (c == '\n') {
        ++position_.line;
        // UTF-8 continuation bytes do not advance the column, so `é` counts as one column although
        // it takes two bytes.
        position_.column = 1;
      } else if ((c & 0xC0u) != 0x80u) {
        ++position_.column;
      }
    }
    return position_;
  }

 private:
  StringView text_;
  std::size_t offset_ = 0;
  SourcePosition position_{1, 1};
};

// `out_` holds the tokens of the innermost open group, or of the top level when the stack is
// empty. `pos_` is the next unread byte. With a null `map_`, the tokens and errors carry `fixed_`.
class Lexer {
 public:
  Lexer(StringView text, Span fixed, SourceMap* map)
      : text_(text), fixed_(fixed), map_(map), locator_(text) {}

  TokenStream run() {
    // Has to come before any scanning: char_length gives 0 inside a malformed sequence, and a loop
    // that steps by it would then stand still.
    check_utf8();
    while (pos_ < text_.size()) next();
    // The innermost open delimiter is reported, as it is on top of the stack. For `( [` that is
    // the `[`.
    if (!stack_.empty()) {
      throw Diagnostic(stack_.back().open, "this file contains an unclosed delimiter");
    }
    return std::move(out_);
  }

 private:
  // What must be remembered until the group closes: the expected closing character, where the
  // group began, and the tokens that came before it.
  struct OpenGroup {
    Delimiter delimiter;
    char close;
    SourcePosition start;
    Span open;
    TokenStream outer;
  };

  // Lets the scanners look ahead without bounds checks. A NUL byte in the text also reads as 0, so
  // loops that must tell it from the end compare the offset with the text size.
  unsigned char at(std::size_t i) const {
    return i < text_.size() ? static_cast<unsigned char>(text_[i]) : 0;
  }

  // `i` must be at the start of a character. Past the end this is 1, since at() gives 0 there.
  std::size_t char_length(std::size_t i) const { return at(i) < 0x80 ? 1 : utf8_length(text_, i); }

  Span span(std::size_t begin, std::size_t end) {
    if (map_ == nullptr) return fixed_;
    // The start is looked up in its own statement before the end, so the locator moves forward and
    // need not rescan.
    SourcePosition start = locator_.at(begin);
    return map_->add(SourceRange{start, locator_.at(end)});
  }

  // The message as a view, so that a fixed text costs its caller no string.
  [[noreturn]] void fail(std::size_t begin, std::size_t end, StringView message) {
    throw Diagnostic(span(begin, end), String(message));
  }

  void check_utf8() {
    for (std::size_t i = 0; i < text_.size();) {
      std::size_t n = utf8_length(text_, i);
      if (n == 0) fail(i, i + 1, "source text is not valid UTF-8");
      i += n;
    }
  }

  // Consumes one item at `pos_`. The order of the tests matters: comments come before punctuation
  // because `/` is also a punctuation character, and literal prefixes come before identifiers
  // because `r`, `b` and `c` can begin both.
  void next() {
    std::size_t start = pos_;
    unsigned char c = at(start);
    if (is_ascii_space(c)) {
      ++pos_;
      return;
    }
    if (std::size_t n = unicode_space_length(text_, start)) {
      pos_ += n;
      return;
    }
    if (c == '/' && at(start + 1) == '/') return line_comment();
    if (c == '/' && at(start + 1) == '*') return block_comment();
    if (is_punct_char(c)) {
      ++pos_;
      out_.push_back(Punct{static_cast<char>(c), spacing_after(start), span(start, pos_)});
      return;
    }
    switch (c) {
      case '(':
        return open(Delimiter::Parenthesis, ')');
      case '[':
        return open(Delimiter::Bracket, ']');
      case '{':
        return open(Delimiter::Brace, '}');
      case ')':
      case ']':
      case '}':
        return close(static_cast<char>(c));
      case '"':
        return literal(start, double_quoted(start, start + 1, "unterminated double quote string"));
      case '\'':
        return quote();
      case 'r':
        // `r#name` is a raw identifier, while `r#"` and `r##` lead into a raw string; the
        // character after the first `#` decides. An `r` followed by neither `#` nor `"` is left to
        // ident().
        if (at(start + 1) == '#' && ident_start_length(text_, start + 2) != 0) return raw_ident();
        if (at(start + 1) == '#' || at(start + 1) == '"') {
          return literal(start, raw_string(start, start + 1));
        }
        break;
      // `b'`, `b"`, `br"` and `br#` begin byte literals. Anything else, such as `bar`, breaks out
      // of the switch and is read as an identifier.
      case 'b':
        if (at(start + 1) == '\'') return literal(start, single_quoted(start, start + 2, true));
        if (at(start + 1) == '"') {
          std::size_t end =
              double_quoted(start, start + 2, "unterminated double quote byte string");
          check_ascii(start + 2, end, "non-ASCII character in byte string literal");
          return literal(start, end);
        }
        if (at(start + 1) == 'r' && (at(start + 2) == '"' || at(start + 2) == '#')) {
          std::size_t end = raw_string(start, start + 2);
          check_ascii(start + 2, end, "non-ASCII character in raw byte string literal");
          return literal(start, end);
        }
        break;
      case 'c':
        if (at(start + 1) == '"') {
          return literal(start, double_quoted(start, start + 2, "unterminated C string"));
        }
        if (at(start + 1) == 'r' && (at(start + 2) == '"' || at(start + 2) == '#')) {
          return literal(start, raw_string(start, start + 2));
        }
        break;
      default:
        break;
    }
    if (is_digit(c)) return literal(start, number(start));
    if (ident_start_length(text_, start) != 0) return ident();
    char32_t cp = c;
    std::size_t n = text::decode_utf8(text_.substr(start), cp);
    if (n == 0) n = 1;
    String shown = cp >= 0x20 && cp < 0x7F ? String(1, static_cast<char>(cp)) : unicode_escape(cp);
    fail(start, start + n, "unknown start of token: " + shown);
  }

  // Joint when the next character starts another punctuation token.
  Spacing spacing_after(std::size_t i) const {
    // For `+=` the `+` is Joint. For `+//x` it is Alone, because the slashes become a comment and
    // no punctuation token follows.
    unsigned char n = at(i + 1);
    if (!is_punct_char(n)) return Spacing::Alone;
    if (n == '/' && (at(i + 2) == '/' || at(i + 2) == '*')) return Spacing::Alone;  // a comment
    return Spacing::Joint;
  }

  // The end of the identifier characters from `p`.
  std::size_t eat_ident(std::size_t p) const {
    while (std::size_t n = ident_continue_length(text_, p)) p += n;
    return p;
  }

  // A suffix is any identifier directly after a literal, like `u8` in `1u8`. It is taken into the
  // literal's text without checking that such a suffix exists.
  std::size_t eat_suffix(std::size_t p) const {
    return ident_start_length(text_, p) != 0 ? eat_ident(p) : p;
  }

  void ident() {
    std::size_t start = pos_;
    std::size_t end = eat_ident(start);
    unsigned char n = at(end);
    // Rust 2021 reserves an identifier glued to `#` or a quote as a literal prefix, so `foo"x"` is
    // an error and not two tokens. The prefixes that have a meaning were handled in next() before
    // coming here.
    if (n == '#' || n == '"' || n == '\'') {
      fail(start, end, "prefix `" + String(text_.substr(start, end - start)) + "` is unknown");
    }
    pos_ = end;
    out_.push_back(Ident{String(text_.substr(start, end - start)), span(start, end)});
  }

  // Checks the name of a raw identifier or lifetime; `begin` is at its `r#`.
  void check_raw(std::size_t begin, std::size_t end) {
    // The name starts two bytes in, after `r#`. These names have a special meaning in paths or
    // patterns that Rust does not let the raw form remove; other keywords, such as `r#type`, pass.
    StringView name = text_.substr(begin + 2, end - begin - 2);
    if (name == "crate" || name == "self" || name == "super" || name == "Self" || name == "_") {
      fail(begin, end, "`" + String(name) + "` cannot be a raw identifier");
    }
  }

  void raw_ident() {
    std::size_t start = pos_;
    // The search starts after `r#`, since `#` is no identifier character and would end it at once.
    // The token's text keeps the `r#`.
    std::size_t end = eat_ident(start + 2);
    check_raw(start, end);
    pos_ = end;
    out_.push_back(Ident{String(text_.substr(start, end - start)), span(start, end)});
  }

  // Copies the source slice unchanged, quotes, prefix and suffix included, so the token does not
  // depend on the text outliving the lexer.
  void literal(std::size_t start, std::size_t end) {
    pos_ = end;
    out_.push_back(Literal{String(text_.substr(start, end - start)), span(start, end)});
  }

  // A `"`-quoted literal whose contents begin at `p`; returns its end, suffix
  // included.
  std::size_t double_quoted(std::size_t start, std::size_t p, const char* unterminated) {
    for (;;) {
      if (p >= text_.size()) fail(start, text_.size(), unterminated);
      unsigned char c = at(p);
      if (c == '"') return eat_suffix(p + 1);
      // A backslash takes the next byte with it, so `\"` does not end the literal. If that byte
      // starts a longer character, the scan goes on inside it, which does no harm: continuation
      // bytes are 0x80 or above and match neither `"` nor `\`.
      p += c == '\\' ? 2 : 1;
    }
  }

  // A raw string whose hashes begin at `p` (just after the `r`); returns its
  // end, suffix included.
  std::size_t raw_string(std::size_t start, std::size_t p) {
    std::size_t hashes = 0;
    while (at(p) == '#') ++hashes, ++p;
    if (hashes > 255) {
      fail(start, p, "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols");
    }
    if (at(p) != '"') {
      fail(p, p + 1, "found invalid character; only `#` is allowed in raw string delimitation");
    }
    // The literal ends at the first quote followed by as many `#` as opened it. In `r#"a"b"#` the
    // quote before `b` lacks its `#` and stays part of the contents.
    String fence = "\"" + String(hashes, '#');
    std::size_t close = text_.find(fence, p + 1);
    if (close == kNone) fail(start, text_.size(), "unterminated raw string");
    return eat_suffix(close + fence.size());
  }

  void check_ascii(std::size_t begin, std::size_t end, const char* message) {
    for (std::size_t i = begin; i < end; ++i) {
      // The first byte of 0x80 or above found from a character's start is that character's lead
      // byte, so char_length covers the whole character in the error span.
      if (at(i) >= 0x80) fail(i, i + char_length(i), message);
    }
  }

  // A `'`-quoted literal whose contents begin at `p`; returns its end, suffix
  // included. Scans as the compiler does, so that a stray quote does not
  // swallow the rest of a line.
  std::size_t single_quoted(std::size_t start, std::size_t p, bool byte) {
    std::size_t content = p;
    std::size_t close = kNone;
    // One character directly followed by a quote is settled here. This also catches `'''`, whose
    // contents are then a lone quote, so that it gets the message about escaping below.
    if (p < text_.size() && at(p) != '\\' && at(p + char_length(p)) == '\'') {
      close = p + char_length(p);
    } else {
      while (p < text_.size()) {
        unsigned char c = at(p);
        if (c == '\'') {
          close = p;
          break;
        }
        // A `/` or a line end stops the search, leaving `close` unset, so the error covers just
        // the part scanned. A newline directly before a `'` is let through, as the quote may still
        // close the literal.
        if (c == '/' || (c == '\n' && at(p + 1) != '\'')) break;
        // A backslash is skipped together with the character after it, so the middle quote of
        // `'\''` does not close the literal. At the end of the text this can put `p` one past it,
        // which Locator tolerates.
        p += c == '\\' ? 1 + char_length(p + 1) : char_length(p);
      }
    }
    if (close == kNone) {
      fail(start, p, byte ? "unterminated byte constant" : "unterminated character literal");
    }
    StringView inner = text_.substr(content, close - content);
    if (inner.empty()) fail(start, close + 1, "empty character literal");
    if (inner[0] != '\\') {
      // The contents are a single character exactly when the first character's length is the whole
      // length: `é` is 2 of 2 bytes, `ab` is 1 of 2.
      if (char_length(content) != inner.size()) {
        fail(start, close + 1,
             byte ? "byte literal may only contain one byte"
                  : "character literal may only contain one codepoint");
      }
      if (inner == "'") fail(start, close + 1, "character constant must be escaped: `'`");
      if (byte && at(content) >= 0x80) {
        fail(start, close + 1, "non-ASCII character in byte literal");
      }
    }
    return eat_suffix(close + 1);
  }

  // A lifetime or a character literal, at a `'`.
  void quote() {
    std::size_t start = pos_;
    std::size_t p = start + 1;
    unsigned char first = at(p);
    // `'a'` has a quote right after its first character and is a literal; `'a` followed by
    // anything else is a lifetime. Digits are let in so that `'1a` reaches its own error message
    // below.
    bool lifetime = p < text_.size() && at(p + char_length(p)) != '\'' &&
                    (is_digit(first) || ident_start_length(text_, p) != 0);
    if (!lifetime) return literal(start, single_quoted(start, p, false));
    std::size_t end;
    if (first == 'r' && at(p + 1) == '#' && ident_start_length(text_, p + 2) != 0) {
      end = eat_ident(p + 2);
      check_raw(p, end);
    } else {
      end = eat_ident(p);
      // A quoted run of several characters: a malformed character literal.
      if (at(end) == '\'') return literal(start, single_quoted(start, p, false));
      if (is_digit(first)) fail(start, end, "lifetimes cannot start with a number");
    }
    pos_ = end;
    // A lifetime has no token type of its own here. The Joint quote tells a reader of the stream
    // that the identifier after it belongs to it.
    out_.push_back(Punct{'\'', Spacing::Joint, span(start, p)});
    out_.push_back(Ident{String(text_.substr(p, end - p)), span(p, end)});
  }

  // Decimal digits and underscores from `p`; sets `p` past them and tells
  // whether there was a digit.
  bool eat_digits(std::size_t& p, bool hex_digits) const {
    // Underscores do not count as digits, so `0x_` is reported as having none. Decimal digits too
    // large for a binary or octal base are still taken here; number() rejects them afterwards and
    // can point at the exact one.
    bool any = false;
    for (;; ++p) {
      unsigned char c = at(p);
      if (c == '_') continue;
      bool digit =
          is_digit(c) || (hex_digits && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
      if (!digit) return any;
      any = true;
    }
  }

  // An integer or float literal starting at `start`; returns its end.
  std::size_t number(std::size_t start) {
    std::size_t p = start + 1;
    int base = 10;
    bool empty = false;
    if (at(start) == '0') {
      unsigned char c = at(p);
      if (c == 'b' || c == 'o' || c == 'x') {
        base = c == 'b' ? 2 : c == 'o' ? 8 : 16;
        ++p;
        // For hexadecimal the letters a to f are digits, so the `e` in `0x1e5` is taken here and
        // does not begin an exponent.
        empty = !eat_digits(p, base == 16);
      } else if (is_digit(c) || c == '_') {
        eat_digits(p, false);
      }
    } else {
      eat_digits(p, false);
    }
    std::size_t digits_end = p;
    bool is_float = false;
    bool empty_exponent = false;
    auto exponent = [&] {
      // Steps over the `e`, then an optional sign. In `1e+` no digit follows, which is remembered
      // and reported once the suffix has been taken into the error span.
      ++p;
      if (at(p) == '+' || at(p) == '-') ++p;
      empty_exponent = !eat_digits(p, false);
    };
    if (!empty) {
      // `1..2` and `1.foo` keep the `.` as punctuation.
      if (at(p) == '.' && at(p + 1) != '.' && ident_start_length(text_, p + 1) == 0) {
        is_float = true;
        ++p;
        if (is_digit(at(p))) {
          eat_digits(p, false);
          if (at(p) == 'e' || at(p) == 'E') exponent();
        }
      } else if (at(p) == 'e' || at(p) == 'E') {
        is_float = true;
        exponent();
      }
    }
    // The end is found before any error is raised, so the messages below cover the whole literal
    // with its suffix.
    std::size_t end = eat_suffix(p);
    if (empty) fail(start, end, "no valid digits found for number");
    if (empty_exponent) fail(start, end, "expected at least one digit in exponent");
    if (is_float && base != 10) {
      const char* name = base == 2 ? "binary" : base == 8 ? "octal" : "hexadecimal";
      fail(start, end, String(name) + " float literal is not supported");
    }
    if (base == 2 || base == 8) {
      // Stops at `digits_end`, since a suffix like the `u8` of `0b1u8` holds characters that are
      // no binary digits. In `0b102` the error marks just the `2`.
      for (std::size_t i = start + 2; i < digits_end; ++i) {
        if (at(i) != '_' && at(i) - '0' >= base) {
          fail(i, i + 1, "invalid digit for a base " + decimal(base) + " literal");
        }
      }
    }
    return end;
  }

  void line_comment() {
    std::size_t start = pos_;
    std::size_t end = text_.find('\n', start);
    if (end == kNone) end = text_.size();
    // The newline is left for next() to skip as whitespace, and doc() looks at it to recognize a
    // CRLF line end.
    pos_ = end;
    unsigned char style = at(start + 2);
    // Exactly three slashes make an outer doc comment; `////` is an ordinary comment and is
    // dropped, like `//`.
    if (style == '/' && at(start + 3) != '/') return doc(start, end, start + 3, end, false);
    if (style == '!') return doc(start, end, start + 3, end, true);
  }

  void block_comment() {
    std::size_t start = pos_;
    unsigned char style = at(start + 2);
    bool outer = style == '*' && at(start + 3) != '*' && at(start + 3) != '/';
    bool inner = style == '!';
    std::size_t depth = 1;
    std::size_t p = start + 2;
    while (depth > 0) {
      if (p >= text_.size()) {
        fail(start, start + 2,
             outer || inner ? "unterminated block doc-comment" : "unterminated block comment");
      }
      if (at(p) == '/' && at(p + 1) == '*') {
        ++depth;
        p += 2;
      } else if (at(p) == '*' && at(p + 1) == '/') {
        --depth;
        p += 2;
      } else {
        ++p;
      }
    }
    pos_ = p;
    if (outer || inner) doc(start, p, start + 3, p - 2, inner);
  }

  // A doc comment at [start, end) with text [begin, finish): `#`, `!` for an
  // inner one, and `[doc = r"text"]`, all at the comment's span.
  void doc(std::size_t start, std::size_t end, std::size_t begin, std::size_t finish, bool inner) {
    String text;
    text.reserve(finish - begin);
    for (std::size_t i = begin; i < finish; ++i) {
      if (at(i) == '\r') {
        if (at(i + 1) == '\n' && i + 1 < finish) continue;
        if (i + 1 == finish && finish == end && at(end) == '\n') continue;  // `///x\r\n`
        fail(i, i + 1, "bare CR not allowed in doc-comment");
      }
      text += static_cast<char>(at(i));
    }
    Span s = span(start, end);
    out_.push_back(Punct{'#', Spacing::Alone, s});
    if (inner) out_.push_back(Punct{'!', Spacing::Alone, s});
    // The text goes into a raw literal so that its quotes and backslashes need no escaping. `///
    // a` becomes `#[doc = r" a"]`, with the leading space kept.
    TokenStream body{Ident{"doc", s}, Punct{'=', Spacing::Alone, s},
                     Literal{raw_string_literal(text), s}};
    out_.push_back(Group{Delimiter::Bracket, std::move(body), s, s, s});
  }

  void open(Delimiter delimiter, char close) {
    std::size_t start = pos_++;
    // The start is kept as a position so that close() can build the whole group's range without
    // sending the locator back to the opening delimiter, which would rescan the text for each
    // group.
    SourcePosition position = map_ != nullptr ? locator_.at(start) : SourcePosition{};
    Span open_span = span(start, pos_);
    // The tokens so far move into the stack entry, and `out_` starts empty for the group's
    // contents.
    stack_.push_back(OpenGroup{delimiter, close, position, open_span, std::move(out_)});
    out_ = TokenStream{};
  }

  void close(char ch) {
    std::size_t start = pos_++;
    // Both checks come before the entry is popped. An empty stack has no top to compare, and in
    // `(]` the `]` is reported rather than closing the parenthesis.
    if (stack_.empty()) {
      fail(start, pos_, String("unexpected closing delimiter: `") + ch + "`");
    }
    if (stack_.back().close != ch) {
      fail(start, pos_, String("mismatched closing delimiter: `") + ch + "`");
    }
    OpenGroup group = std::move(stack_.back());
    stack_.pop_back();
    Span close_span = span(start, pos_);
    Span whole = map_ != nullptr ? map_->add(SourceRange{group.start, locator_.at(pos_)}) : fixed_;
    // `out_` holds the group's contents at this point. They must be moved into the group before
    // the outer stream is put back, or the contents would be lost.
    Group g{group.delimiter, std::move(out_), whole, group.open, close_span};
    out_ = std::move(group.outer);
    out_.push_back(std::move(g));
  }

  StringView text_;
  Span fixed_;
  SourceMap* map_;
  Locator locator_;
  std::size_t pos_ = 0;
  TokenStream out_;
  List<OpenGroup> stack_;
};

}  // namespace

// The null map makes span() return `span` for every token, so no positions are worked out while
// lexing.
TokenStream lex(StringView text, Span span) { return Lexer(text, span, nullptr).run(); }

// Adds to whatever `map` already holds, so several texts can share one map. The call-site span
// passed here goes unused, as span() prefers the map.
TokenStream lex(StringView text, SourceMap& map) {
  return Lexer(text, Span::call_site(), &map).run();
}

}  // namespace vexil::syntax
