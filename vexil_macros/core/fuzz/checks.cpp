#include "checks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scoped_names.h"
#include "syntax/diagnostic.h"
#include "syntax/lex.h"
#include "syntax/literal.h"
#include "type_grammar.h"

namespace vexil::fuzz {
namespace {

using syntax::Delimiter;
using syntax::Group;
using syntax::Ident;
using syntax::Literal;
using syntax::TokenStream;
using syntax::TokenTree;

void collect_spans(const TokenStream& tokens, SpanSet& out) {
  for (const TokenTree& t : tokens) {
    if (const Group* g = t.group()) {
      out.insert(g->span.index);
      out.insert(g->open.index);
      out.insert(g->close.index);
      collect_spans(g->stream, out);
    } else {
      out.insert(t.span().index);
    }
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_alnum(char c) { return is_digit(c) || is_ascii_letter(c); }

// The character at the start of `s` and its length in bytes; 0 when the
// bytes are not the shortest encoding of a scalar value.
std::size_t utf8_char(StringView s, char32_t& out) {
  if (s.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) {
    out = b0;
    return 1;
  }
  std::size_t n;
  char32_t c;
  char32_t least;
  if ((b0 & 0xE0) == 0xC0) {
    n = 2, c = b0 & 0x1F, least = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, c = b0 & 0x0F, least = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, c = b0 & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  out = c;
  return n;
}

// Non-ASCII characters that no identifier may hold: controls, spaces,
// punctuation, symbols, private use and specials. A coarse list, by
// Unicode block, of characters outside every identifier class; what it
// lets pass is checked against the input's identifiers where there is one.
bool is_never_identifier_char(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kNever[] = {
      {0x80, 0xA9},     {0xAB, 0xB4},       {0xB6, 0xB6},       {0xB8, 0xB9},
      {0xBB, 0xBF},     {0xD7, 0xD7},       {0xF7, 0xF7},       {0x2000, 0x203E},
      {0x2041, 0x2053}, {0x2055, 0x206F},   {0x2190, 0x2BFF},   {0x3000, 0x3004},
      {0x3008, 0x3020}, {0xE000, 0xF8FF},   {0xFDD0, 0xFDEF},   {0xFEFF, 0xFEFF},
      {0xFFF0, 0xFFFF}, {0x1F000, 0x1FAFF}, {0xE0001, 0xE007F}, {0xF0000, 0x10FFFF},
  };
  for (const Range& r : kNever) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

// Keywords that later editions added: identifiers in the editions before.
bool is_keyword_of_later_editions(StringView text) {
  return text == "async" || text == "await" || text == "dyn" || text == "try" || text == "gen";
}

// Why `text` is not one identifier token to the compiler, or null. A raw
// identifier is `r#` and a plain one that may be raw; a plain one starts
// with a letter, `_` or a non-ASCII start character and goes on with
// letters, digits, `_` and non-ASCII continue characters (keywords and `_`
// are identifier tokens too).
const char* identifier_fault(StringView text, const InputIdents* idents) {
  if (text.empty()) return "empty identifier";
  if (text.starts_with("r#")) {
    text.remove_prefix(2);
    if (is_one_of(text, {"_", "self", "super", "Self", "crate"})) {
      return "a name that cannot be raw written raw";
    }
    if (text.empty()) return "`r#` alone";
  }
  bool first = true;
  while (!text.empty()) {
    char32_t c;
    const std::size_t n = utf8_char(text, c);
    if (n == 0) return "identifier that is not UTF-8";
    text.remove_prefix(n);
    if (c < 0x80) {
      const char a = static_cast<char>(c);
      if (first && is_digit(a)) return "identifier starting with a digit";
      if (!is_alnum(a) && a != '_') return "identifier with a character that is not allowed";
    } else {
      if (is_never_identifier_char(c)) return "identifier with a character that is not allowed";
      if (idents != nullptr && !(first ? idents->start : idents->any).contains(c)) {
        return first ? "identifier starting with a non-ASCII character no input name starts with"
                     : "identifier with a non-ASCII character no input name has";
      }
    }
    first = false;
  }
  return nullptr;
}

// The outline the bridge checks before it hands a literal's text to the
// compiler (vexil_macros/src/bridge.rs, is_literal_shaped): text that fails
// it becomes an internal error there, so the core must never produce it.
bool bridge_accepts_literal(StringView text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  if (!text.empty() && is_digit(text[0])) {
    // The bridge takes only ASCII here, but the compiler reads a suffix of
    // any identifier characters (`2unΩ`) and refuses it with its own
    // error, so such a suffix passes (bytes from 0x80 up).
    for (char c : text) {
      const bool non_ascii = static_cast<unsigned char>(c) >= 0x80;
      if (!is_alnum(c) && !non_ascii && c != '_' && c != '.' && c != '+' && c != '-') {
        return false;
      }
    }
    return true;
  }
  StringView prefix;
  for (StringView p : {"br", "cr", "b", "c", "r"}) {
    if (text.starts_with(p)) {
      prefix = p;
      break;
    }
  }
  StringView body = text.substr(prefix.size());
  StringView suffix;
  if (prefix.ends_with('r')) {
    const std::size_t hashes = body.find_first_not_of('#');
    if (hashes == StringView::npos || body[hashes] != '"') return false;
    const String close = "\"" + String(hashes, '#');
    const StringView inner = body.substr(hashes + 1);
    const std::size_t end = inner.find(close);
    if (end == StringView::npos) return false;
    suffix = inner.substr(end + close.size());
  } else {
    if (body.empty() || (body[0] != '"' && body[0] != '\'')) return false;
    const char quote = body[0];
    std::size_t i = 1;
    for (;; ++i) {
      if (i >= body.size()) return false;
      if (body[i] == '\\') {
        ++i;  // the escaped character cannot close the literal
        continue;
      }
      if (body[i] == quote) break;
    }
    suffix = body.substr(i + 1);
  }
  return suffix.empty() ||
         (!suffix.starts_with("r#") && identifier_fault(suffix, nullptr) == nullptr);
}

void check_literal(const Literal& literal, StringView context) {
  if (!is_utf8(literal.text)) fail("literal text is not UTF-8", context);
  if (!bridge_accepts_literal(literal.text)) {
    fail("literal the bridge refuses: " + literal.text, context);
  }
  // A negative number is one literal to the compiler; the lexer reads the
  // sign as punctuation.
  StringView text = literal.text;
  if (text.size() > 1 && text[0] == '-' && is_digit(text[1])) text.remove_prefix(1);
  TokenStream relexed;
  try {
    relexed = syntax::lex(text);
  } catch (const syntax::Diagnostic& d) {
    fail("literal that does not lex: " + literal.text + " (" + d.messages().front().text + ")",
         context);
  }
  if (relexed.size() != 1 || relexed[0].literal() == nullptr ||
      relexed[0].literal()->text != text) {
    fail("literal that is not one literal token: " + literal.text, context);
  }
}

bool is_punct(const TokenStream& s, std::size_t i, char c) {
  return i < s.size() && s[i].is_punct(c);
}

bool is_joint(const TokenStream& s, std::size_t i) {
  return s[i].punct() != nullptr && s[i].punct()->spacing == syntax::Spacing::Joint;
}

// `s[i]` follows a `::`.
bool after_path_separator(const TokenStream& s, std::size_t i) {
  return i >= 2 && s[i - 1].is_punct(':') && s[i - 2].is_punct(':') && is_joint(s, i - 2);
}

// `s[i]` is a single `:` (not part of `::`).
bool single_colon(const TokenStream& s, std::size_t i) {
  if (!is_punct(s, i, ':')) return false;
  if (is_joint(s, i) && is_punct(s, i + 1, ':')) return false;
  return !(i > 0 && s[i - 1].is_punct(':') && is_joint(s, i - 1));
}

// `s[i]` follows a `.` that is not part of `..`: a field or a method.
bool after_member_dot(const TokenStream& s, std::size_t i) {
  if (i == 0 || !s[i - 1].is_punct('.')) return false;
  return !(i >= 2 && s[i - 2].is_punct('.') && is_joint(s, i - 2));
}

bool starts_element(const TokenStream& s, std::size_t i) {
  return i == 0 || s[i - 1].is_punct(',');
}

// The identifier before `s[i]`, unless there is none or it is a lifetime's
// name (`'static`).
StringView word_before(const TokenStream& s, std::size_t i) {
  if (i == 0 || s[i - 1].ident() == nullptr) return {};
  if (i >= 2 && s[i - 2].is_punct('\'')) return {};
  return s[i - 1].ident()->text;
}

// Whether the identifier at `i` declares a name: an item's, a binding's, a
// field's or a parameter's (in a group delimited by `enclosing`).
bool declares_name(const TokenStream& s, std::size_t i, Delimiter enclosing) {
  const StringView text = s[i].ident()->text;
  const StringView before = word_before(s, i);
  if (is_one_of(before, {"fn", "struct", "enum", "trait", "mod"})) return true;
  if (is_one_of(before, {"const", "static", "let", "mut", "ref"})) {
    return !is_one_of(text, {"fn", "unsafe", "mut", "ref", "_", "extern", "async", "self"});
  }
  if (starts_element(s, i) && single_colon(s, i + 1)) {
    if (enclosing == Delimiter::Brace) return true;                                 // a field
    if (enclosing == Delimiter::Parenthesis) return text != "self" && text != "_";  // a parameter
  }
  return false;
}

struct Checker {
  const OutputRules& rules;
  StringView context;

  // An input span, or one with the flag that resolves it at the call site.
  void span(syntax::Span s) const {
    const std::uint32_t at = s.index & ~syntax::Span::kResolvedAtCallSite;
    if (at != 0 && (rules.spans == nullptr || !rules.spans->contains(at))) {
      fail("span index " + decimal(s.index) + " is not one of the input's", context);
    }
  }

  void ident(const TokenStream& s, std::size_t i, Delimiter enclosing) const {
    const Ident& id = *s[i].ident();
    if (id.text == "$crate") {
      // Only the compiler makes `$crate`; it may be passed on, at its span.
      if (rules.dollar_crate == nullptr || !rules.dollar_crate->contains(id.span.index)) {
        fail("`$crate` that is not the input's", context);
      }
      return;
    }
    if (const char* fault = identifier_fault(id.text, rules.idents)) {
      fail(String(fault) + ": `" + id.text + "`", context);
    }
    // A name the derive made (at the call site, or at a span of the input
    // that holds another text) must work in every edition.
    const bool copied = rules.idents != nullptr ? rules.idents->copied(id.text, id.span)
                                                : id.span != syntax::Span::call_site();
    // A keyword of later editions is a name where the input uses it as
    // one: the compiler hands it over only in an edition where it is.
    const bool keyword = is_keyword_of_every_edition(id.text) ||
                         (is_keyword_of_later_editions(id.text) &&
                          (rules.idents == nullptr || !rules.idents->texts.contains(std::string(
                                                          id.text.data(), id.text.size()))));
    if (!copied && declares_name(s, i, enclosing) && (id.text == "_" || keyword)) {
      fail("a made name `" + id.text + "` declared, a keyword or `_`", context);
    }
    const bool generated = id.span == syntax::Span::call_site();
    if (!generated) return;
    const bool path_start = !after_path_separator(s, i) && !after_member_dot(s, i) &&
                            !(i > 0 && s[i - 1].is_punct('\'')) &&
                            !is_one_of(word_before(s, i), {"type", "fn", "struct", "enum", "trait",
                                                           "mod", "const", "static", "let"});
    if (!path_start) return;
    if ((rules.hygiene & kHygienePrelude) != 0) {
      if (is_prelude_macro(id.text) && is_punct(s, i + 1, '!')) {
        fail("generated macro call `" + id.text + "!` by its bare prelude name", context);
      }
      if (is_prelude_name(id.text)) {
        fail("generated path starting with the bare prelude name `" + id.text + "`", context);
      }
    }
    if ((rules.hygiene & kHygienePrimitive) != 0 && is_primitive(id.text)) {
      fail("generated path starting with the bare primitive type `" + id.text + "`", context);
    }
  }

  void method_call(const TokenStream& s, std::size_t i) const {
    // `. name (` or `. name ::<`, all three generated.
    if (!s[i].is_punct('.') || s[i].span() != syntax::Span::call_site()) return;
    if ((i > 0 && s[i - 1].is_punct('.') && is_joint(s, i - 1)) || is_punct(s, i + 1, '.')) return;
    if (i + 2 >= s.size() || s[i + 1].ident() == nullptr ||
        s[i + 1].span() != syntax::Span::call_site()) {
      return;
    }
    if (s[i + 2].is_group(Delimiter::Parenthesis) ||
        (is_punct(s, i + 2, ':') && is_joint(s, i + 2))) {
      fail("generated method call `." + s[i + 1].ident()->text + "(...)` on a value", context);
    }
  }

  void stream(const TokenStream& s, Delimiter enclosing) const {
    for (std::size_t i = 0; i < s.size(); ++i) {
      const TokenTree& t = s[i];
      if (const Group* g = t.group()) {
        span(g->span);
        span(g->open);
        span(g->close);
        stream(g->stream, g->delimiter);
        continue;
      }
      span(t.span());
      if (t.ident() != nullptr) {
        ident(s, i, enclosing);
      } else if (const Literal* l = t.literal()) {
        check_literal(*l, context);
      } else if ((rules.hygiene & kHygieneMethod) != 0) {
        method_call(s, i);
      }
    }
  }
};

int kind_of(const TokenTree& t) {
  return t.group() != nullptr ? 0 : t.ident() != nullptr ? 1 : t.punct() != nullptr ? 2 : 3;
}

bool same_tree(const TokenTree& a, const TokenTree& b) {
  if (kind_of(a) != kind_of(b)) return false;
  if (const Group* g = a.group()) {
    return g->delimiter == b.group()->delimiter && same_tokens(g->stream, b.group()->stream);
  }
  if (const auto* p = a.punct()) return p->ch == b.punct()->ch;
  if (const auto* i = a.ident()) return i->text == b.ident()->text;
  return a.literal()->text == b.literal()->text;
}

void collect_idents(const TokenStream& tokens, InputIdents& out) {
  for (const TokenTree& t : tokens) {
    if (const Group* g = t.group()) {
      collect_idents(g->stream, out);
    } else if (const Ident* i = t.ident()) {
      out.add(i->text, i->span);
    } else if (const Literal* l = t.literal()) {
      out.add_literal(l->text);
    }
  }
}

}  // namespace

SpanSet spans_of(const TokenStream& tokens) {
  SpanSet out;
  collect_spans(tokens, out);
  return out;
}

void fail(StringView what, StringView context) {
  std::fprintf(stderr, "vexil fuzz check failed: %.*s\n--- in:\n%.*s\n---\n",
               static_cast<int>(what.size()), what.data(), static_cast<int>(context.size()),
               context.data());
  std::abort();
}

bool is_utf8(StringView bytes) {
  while (!bytes.empty()) {
    char32_t c;
    const std::size_t n = utf8_char(bytes, c);
    if (n == 0) return false;
    bytes.remove_prefix(n);
  }
  return true;
}

bool InputIdents::copied(StringView text, syntax::Span span) const {
  const auto it = at_span.find(span.index);
  return span.index != 0 && it != at_span.end() && it->second == text;
}

void InputIdents::add(StringView text, syntax::Span span) {
  if (span.index != 0) at_span.insert_or_assign(span.index, String(text));
  texts.insert(std::string(text.data(), text.size()));
  if (text.starts_with("r#")) text.remove_prefix(2);
  bool first = true;
  while (!text.empty()) {
    char32_t c;
    const std::size_t n = utf8_char(text, c);
    if (n == 0) return;
    text.remove_prefix(n);
    if (c >= 0x80) {
      if (first) start.insert(c);
      any.insert(c);
    }
    first = false;
  }
}

void InputIdents::add_literal(StringView text) {
  while (!text.empty()) {
    char32_t c;
    const std::size_t n = utf8_char(text, c);
    if (n == 0) return;
    text.remove_prefix(n);
    if (c >= 0x80) {
      start.insert(c);
      any.insert(c);
    }
  }
}

InputIdents idents_of(const TokenStream& tokens) {
  InputIdents out;
  collect_idents(tokens, out);
  return out;
}

unsigned hygiene_from_env() {
  const char* value = std::getenv("VEXIL_FUZZ_HYGIENE");
  if (value == nullptr || std::strcmp(value, "all") == 0) return kHygieneAll;
  if (std::strcmp(value, "none") == 0) return 0;
  unsigned bits = 0;
  StringView rest(value);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const StringView item = rest.substr(0, comma);
    if (item == "prelude") {
      bits |= kHygienePrelude;
    } else if (item == "primitive") {
      bits |= kHygienePrimitive;
    } else if (item == "method") {
      bits |= kHygieneMethod;
    } else {
      fail(
          "VEXIL_FUZZ_HYGIENE is `all`, `none`, or a comma-separated list of prelude, "
          "primitive, method",
          value);
    }
    if (comma == StringView::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return bits;
}

void check_output(const TokenStream& tokens, const OutputRules& rules, StringView context) {
  Checker{rules, context}.stream(tokens, Delimiter::None);
}

void check_tokens(const TokenStream& tokens, const SpanSet& allowed, StringView context) {
  OutputRules rules;
  rules.spans = &allowed;
  check_output(tokens, rules, context);
}

void check_wire(const std::uint8_t* data, std::size_t size, const SpanSet& spans,
                StringView context) {
  std::size_t at = 0;
  std::size_t depth = 0;
  auto need = [&](std::size_t n) {
    if (size - at < n) fail("the frame's answer has a truncated record", context);
  };
  auto u32 = [&](std::size_t offset) {
    std::uint32_t v;
    std::memcpy(&v, data + offset, 4);
    return v;
  };
  auto span = [&](std::size_t offset) {
    // The flag that resolves an input span at the call site may be set.
    const std::uint32_t index = u32(offset) & ~syntax::Span::kResolvedAtCallSite;
    if (index != 0 && !spans.contains(index)) {
      fail("the frame's answer has span " + decimal(index) + ", which the input did not", context);
    }
  };
  while (at < size) {
    switch (data[at]) {
      case 0:
        need(14);
        if (data[at + 1] > 3) fail("the frame's answer has an unknown delimiter", context);
        span(at + 2), span(at + 6), span(at + 10);
        ++depth;
        at += 14;
        break;
      case 1:
        if (depth == 0) fail("the frame's answer closes a group it did not open", context);
        --depth;
        at += 1;
        break;
      case 2:
      case 4: {
        need(9);
        span(at + 1);
        const std::uint32_t len = u32(at + 5);
        at += 9;
        need(len);
        if (!is_utf8(StringView(reinterpret_cast<const char*>(data + at), len))) {
          fail("the frame's answer has a text that is not UTF-8", context);
        }
        at += len;
        break;
      }
      case 3:
        need(7);
        span(at + 1);
        if (std::strchr("=<>!~+-*/%^&|@.,;:#$?'", data[at + 5]) == nullptr || data[at + 5] == 0) {
          fail("the frame's answer has an invalid punctuation byte", context);
        }
        if (data[at + 6] > 1) fail("the frame's answer has an unknown spacing", context);
        at += 7;
        break;
      default:
        fail("the frame's answer has an unknown tag", context);
    }
  }
  if (depth != 0) fail("the frame's answer leaves a group open", context);
}

bool is_internal_error(const TokenStream& tokens) {
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (!tokens[i].is_ident("compile_error") || !tokens[i + 1].is_punct('!')) continue;
    const Group* body = tokens[i + 2].group();
    if (body == nullptr || body->stream.size() != 1) continue;
    const Literal* message = body->stream[0].literal();
    if (message == nullptr || message->span != syntax::Span::call_site()) continue;
    const auto value = syntax::string_value(*message);
    if (value && value->starts_with("internal error in vexil")) return true;
  }
  return false;
}

bool same_tokens(const TokenStream& a, const TokenStream& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_tree(a[i], b[i])) return false;
    const auto* p = a[i].punct();
    const bool spacing_matters =
        p != nullptr && (p->ch == '\'' || (i + 1 < a.size() && a[i + 1].punct() != nullptr));
    if (spacing_matters && p->spacing != b[i].punct()->spacing) return false;
  }
  return true;
}

}  // namespace vexil::fuzz
