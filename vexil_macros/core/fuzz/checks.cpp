#include "checks.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/lex.h"
#include "syntax/literal.h"
#include "text/unicode_xid.h"

namespace vexil::fuzz {
namespace {

using syntax::Group;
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
bool is_alnum(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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
  return suffix.empty() || (!suffix.starts_with("r#") && syntax::is_identifier_token(suffix));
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
    const std::size_t n = text::decode_utf8(bytes, c);
    if (n == 0) return false;
    bytes.remove_prefix(n);
  }
  return true;
}

void check_tokens(const TokenStream& tokens, const SpanSet& allowed, StringView context) {
  auto check_span = [&](syntax::Span span) {
    if (span.index != 0 && !allowed.contains(span.index)) {
      fail("span index " + decimal(span.index) + " is not one of the input's", context);
    }
  };
  for (const TokenTree& t : tokens) {
    if (const Group* g = t.group()) {
      check_span(g->span);
      check_span(g->open);
      check_span(g->close);
      check_tokens(g->stream, allowed, context);
      continue;
    }
    check_span(t.span());
    if (const syntax::Ident* i = t.ident()) {
      if (!syntax::is_identifier_token(i->text))
        fail("invalid identifier `" + i->text + "`", context);
    } else if (const Literal* l = t.literal()) {
      check_literal(*l, context);
    }
  }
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
