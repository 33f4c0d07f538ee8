#include "helpers/attributes.h"

#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"
#include "helpers/near_name.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/lex.h"
#include "syntax/literal.h"

namespace vexil::helpers {

using syntax::Cursor;
using syntax::Delimiter;
using syntax::TokenStream;

namespace {

constexpr const char* kBadCratePath =
    "expected a path of identifiers separated by `::`, such as \"my_lib::vexil\"";

// The text of `crate = "..."` as a path at the call site. The path is
// identifiers separated by `::`, with an optional leading `::`; without it,
// the first segment may be `crate` or `self`, and `super` may follow `self`
// or `super` at the start. Anything else, generic arguments included, is an
// error at the literal.
TokenStream parse_crate_path(const syntax::Literal& literal) {
  const syntax::Diagnostic bad(literal.span, kBadCratePath);
  Optional<String> text = syntax::string_value(literal);
  if (!text) throw bad;
  TokenStream tokens;
  try {
    tokens = syntax::lex(*text);
  } catch (const syntax::Diagnostic&) {
    throw bad;  // no tokens at all, so no path either
  }
  auto is_separator = [&](std::size_t i) {
    return i + 1 < tokens.size() && tokens[i].is_punct(':') &&
           tokens[i].punct()->spacing == syntax::Spacing::Joint && tokens[i + 1].is_punct(':');
  };
  TokenStream path;
  auto separator = [&] {
    path.push_back(syntax::Punct{':', syntax::Spacing::Joint, syntax::Span::call_site()});
    path.push_back(syntax::Punct{':', syntax::Spacing::Alone, syntax::Span::call_site()});
  };
  std::size_t i = 0;
  const bool global = is_separator(0);
  if (global) {
    separator();
    i = 2;
  }
  // Whether every segment so far is `self` or `super`, so `super` may come.
  bool relative = !global;
  for (bool first = true;; first = false) {
    if (i == tokens.size() || tokens[i].ident() == nullptr) throw bad;
    const String& segment = tokens[i].ident()->text;
    bool allowed = syntax::is_valid_ident(segment);
    if (segment == "crate" || segment == "self") allowed = !global && first;
    if (segment == "super") allowed = relative;
    if (!allowed) throw bad;
    relative = relative && (segment == "self" || segment == "super");
    path.push_back(syntax::make_ident(segment));
    if (++i == tokens.size()) return path;
    if (!is_separator(i)) throw bad;
    separator();
    i += 2;
  }
}

// The contents of the parenthesised group after a keyword.
Cursor parenthesised(Cursor& c) {
  const syntax::Group& group = c.parse_group(Delimiter::Parenthesis);
  return Cursor(group.stream, group.close);
}

}  // namespace

AttrText ItemValue::text() {
  cursor_.parse_punct('=');
  return read_text(cursor_.parse_lit_str());
}

CaseStyle ItemValue::case_style() {
  cursor_.parse_punct('=');
  return parse_case_style(cursor_.parse_lit_str());
}

TokenStream ItemValue::crate_path() {
  cursor_.parse_punct('=');
  return parse_crate_path(cursor_.parse_lit_str());
}

bool ItemValue::flag() {
  if (!cursor_.peek_punct('=')) return true;
  cursor_.parse_punct('=');
  return cursor_.parse_lit_bool();
}

List<std::pair<AttrText, AttrText>> ItemValue::props() {
  Cursor inner = parenthesised(cursor_);
  List<std::pair<AttrText, AttrText>> props;
  while (!inner.at_end()) {
    const syntax::Ident key = inner.parse_any_ident();
    inner.parse_punct('=');
    AttrText value = read_text(inner.parse_lit_str());
    // A key written `r#type` is looked up as `type`.
    props.emplace_back(make_text(String(syntax::unraw(key)), key.span), std::move(value));
    if (inner.at_end()) break;
    inner.parse_punct(',');
  }
  return props;
}

List<TokenStream> ItemValue::paths() {
  Cursor inner = parenthesised(cursor_);
  List<TokenStream> paths;
  while (!inner.at_end()) {
    paths.push_back(inner.parse_path());
    if (inner.at_end()) break;
    inner.parse_punct(',');
  }
  return paths;
}

syntax::Ident ItemValue::ident() {
  Cursor inner = parenthesised(cursor_);
  syntax::Ident name = inner.parse_ident();
  inner.expect_end();
  return name;
}

TokenStream ItemValue::visibility() {
  Cursor inner = parenthesised(cursor_);
  TokenStream vis = inner.parse_visibility();
  inner.expect_end();
  return vis;
}

namespace attributes {

const TokenStream* list_of(const syntax::Attribute& attr, syntax::DiagnosticList& errors) {
  try {
    // Reports `#[vexil]` and `#[vexil = ...]` in the grammar's words.
    syntax::parse_nested_meta(attr, [](Cursor& c) { c.parse_rest(); });
  } catch (const syntax::Diagnostic& d) {
    errors.add(d);
    return nullptr;
  }
  return &attr.args.stream;
}

syntax::Diagnostic unknown_keyword(const Cursor& c, const List<StringView>& keywords,
                                   String (*elsewhere)(StringView)) {
  String message = "expected ";
  if (keywords.size() > 2) message += "one of: ";
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    if (i > 0) message += keywords.size() == 2 ? " or " : ", ";
    message += "`" + String(keywords[i]) + "`";
  }
  syntax::Diagnostic error = c.error(message);
  const syntax::TokenTree* next = c.peek();
  if (next == nullptr || next->ident() == nullptr) return error;
  const StringView word = next->ident()->text;
  // A keyword of another level is named as one rather than taken for a
  // misspelling of this level's.
  String hint = elsewhere != nullptr ? elsewhere(word) : String();
  if (hint.empty()) hint = did_you_mean(near_name(word, keywords, [](StringView k) { return k; }));
  if (hint.empty()) return error;
  const syntax::DiagnosticMessage& m = error.messages().front();
  return syntax::Diagnostic(m.start, m.end, m.text + hint);
}

void skip_item(Cursor& c) {
  while (!c.at_end() && !c.peek_punct(',')) c.next();
  if (!c.at_end()) c.next();
}

}  // namespace attributes

}  // namespace vexil::helpers
