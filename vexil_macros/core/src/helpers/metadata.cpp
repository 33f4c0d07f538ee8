/*
 * Parses the helper attributes of an enum, a variant or a field into lists of typed records. The
 * exported functions pass get_metadata_inner an attribute name, the attributes and a parser for a
 * single item. Such a parser picks an alternative by its keyword, takes the keyword, then reads
 * the value that belongs to it. Repeated items are not rejected here: the records keep their
 * keyword tokens, with which record_once can report a repeat. Doc attributes take a separate path
 * and are added to a variant's list as items of their own.
 */
#include "helpers/metadata.h"

#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/lex.h"
#include "syntax/literal.h"

namespace vexil::helpers {

using syntax::Cursor;
using syntax::Delimiter;
using syntax::Lookahead;
using syntax::TokenStream;

namespace {

// `= "text"` after a keyword.
syntax::Literal parse_string_value(Cursor& c) {
  c.parse_punct('=');
  return c.parse_lit_str();
}

constexpr const char* kBadCratePath =
    "expected a path of identifiers separated by `::`, such as \"my_lib::vexil\"";

// The text of `crate = "..."` as a path at the call site. The path is
// identifiers separated by `::`, with an optional leading `::`; without it,
// the first segment may be `crate` or `self`, and `super` may follow `self`
// or `super` at the start. Anything else, generic arguments included, is an
// error at the literal.
TokenStream parse_crate_path(const syntax::Literal& literal) {
  // Built up front because every rejection below throws this same error, at the literal and not at
  // a position inside its text.
  const syntax::Diagnostic bad(literal.span, kBadCratePath);
  Optional<String> text = syntax::string_value(literal);
  if (!text) throw bad;
  TokenStream tokens;
  try {
    tokens = syntax::lex(*text);
  } catch (const syntax::Diagnostic&) {
    throw bad;  // no tokens at all, so no path either
  }
  // The lexer gives `::` as two colon tokens. Requiring the first to be Joint rejects `: :`
  // written with a space, and the bound on `i + 1` makes a lone last colon fail.
  auto is_separator = [&](std::size_t i) {
    return i + 1 < tokens.size() && tokens[i].is_punct(':') &&
           tokens[i].punct()->spacing == syntax::Spacing::Joint && tokens[i + 1].is_punct(':');
  };
  // The path is built anew, not copied from `tokens`, so that its colons carry the call-site span.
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
  // Each round reads one segment and, unless the text ends there, one separator. For
  // `::my_lib::vexil`, i starts at 2, reads my_lib, finds the separator at 3, reads vexil at 5 and
  // returns at 6.
  for (bool first = true;; first = false) {
    // Also catches text without tokens and a trailing `::`, which both leave i at the end where a
    // segment is due.
    if (i == tokens.size() || tokens[i].ident() == nullptr) throw bad;
    const String& segment = tokens[i].ident()->text;
    bool allowed = syntax::is_valid_ident(segment);
    // These two tests override is_valid_ident for the path keywords. `self::super::super::x`
    // passes, because `relative` holds until x; `crate::super` and `a::super` fail, because their
    // first segment clears it.
    if (segment == "crate" || segment == "self") allowed = !global && first;
    if (segment == "super") allowed = relative;
    if (!allowed) throw bad;
    relative = relative && (segment == "self" || segment == "super");
    path.push_back(syntax::make_ident(segment));
    // The only successful exit comes right after a segment, so a returned path cannot end in a
    // separator.
    if (++i == tokens.size()) return path;
    if (!is_separator(i)) throw bad;
    separator();
    i += 2;
  }
}

EnumMeta parse_enum_meta(Cursor& c) {
  // Each peek through `la` also records its keyword as an alternative, which is what la.error() at
  // the end reports. A new keyword must be tested through `la` to be named there.
  Lookahead la(c);
  if (kw::serialize_all.peek(la)) {
    EnumMeta m{.kind = EnumMeta::Kind::SerializeAll, .keyword = kw::serialize_all.parse(c)};
    c.parse_punct('=');
    m.case_style = parse_case_style(c.parse_lit_str());
    return m;
  }
  if (kw::crate_path.peek(la)) {
    EnumMeta m{.kind = EnumMeta::Kind::Crate, .keyword = kw::crate_path.parse(c)};
    m.path = parse_crate_path(parse_string_value(c));
    return m;
  }
  if (kw::ascii_case_insensitive.peek(la)) {
    return EnumMeta{.kind = EnumMeta::Kind::AsciiCaseInsensitive,
                    .keyword = kw::ascii_case_insensitive.parse(c)};
  }
  if (kw::use_phf.peek(la)) {
    return EnumMeta{.kind = EnumMeta::Kind::UsePhf, .keyword = kw::use_phf.parse(c)};
  }
  if (kw::prefix.peek(la)) {
    EnumMeta m{.kind = EnumMeta::Kind::Prefix, .keyword = kw::prefix.parse(c)};
    m.prefix = read_text(parse_string_value(c));
    return m;
  }
  if (kw::try_from_repr.peek(la)) {
    return EnumMeta{.kind = EnumMeta::Kind::TryFromRepr, .keyword = kw::try_from_repr.parse(c)};
  }
  throw la.error();
}

EnumDiscriminantsMeta parse_discriminants_meta(Cursor& c) {
  using Kind = EnumDiscriminantsMeta::Kind;
  // These peeks use the cursor directly, not a Lookahead: an item that matches no keyword is not
  // an error but a pass-through attribute, handled last.
  if (kw::derive.peek(c)) {
    EnumDiscriminantsMeta m{.kind = Kind::Derive, .keyword = kw::derive.parse(c)};
    const syntax::Group& list = c.parse_group(Delimiter::Parenthesis);
    Cursor inner(list.stream, list.close);
    // An empty list is accepted, and so is a trailing comma, since the loop tests for the end
    // again after taking one.
    while (!inner.at_end()) {
      m.paths.push_back(inner.parse_path());
      if (inner.at_end()) break;
      inner.parse_punct(',');
    }
    return m;
  }
  if (kw::name.peek(c)) {
    EnumDiscriminantsMeta m{.kind = Kind::Name, .keyword = kw::name.parse(c)};
    const syntax::Group& group = c.parse_group(Delimiter::Parenthesis);
    Cursor inner(group.stream, group.close);
    m.name = inner.parse_ident();
    // Anything after the identifier is an error, so `name(A B)` is rejected.
    inner.expect_end();
    return m;
  }
  if (kw::vis.peek(c)) {
    EnumDiscriminantsMeta m{.kind = Kind::Vis, .keyword = kw::vis.parse(c)};
    const syntax::Group& group = c.parse_group(Delimiter::Parenthesis);
    Cursor inner(group.stream, group.close);
    m.vis = inner.parse_visibility();
    inner.expect_end();
    return m;
  }
  // A pass-through has no keyword of ours, so that field stays blank and `path` and `args` carry
  // the item: `serde(rename = "x")` gives the path serde and the parenthesized group. The
  // parentheses are required.
  EnumDiscriminantsMeta m{.kind = Kind::Other, .keyword = KeywordToken{}};
  m.path = c.parse_path();
  m.args = c.parse_group(Delimiter::Parenthesis);
  return m;
}

// `props(key = "value", ...)`; keys may be any identifier, keywords too.
List<Prop> parse_props(Cursor& c) {
  const syntax::Group& list = c.parse_group(Delimiter::Parenthesis);
  Cursor inner(list.stream, list.close);
  List<Prop> props;
  // Pairs are kept in source order, and a repeated key is kept as well. The comma rules are those
  // of the derive list.
  while (!inner.at_end()) {
    syntax::Ident key = inner.parse_any_ident();
    props.push_back(Prop{std::move(key), read_text(parse_string_value(inner))});
    if (inner.at_end()) break;
    inner.parse_punct(',');
  }
  return props;
}

VariantMeta parse_variant_meta(Cursor& c) {
  using Kind = VariantMeta::Kind;
  struct StringItem {
    const Keyword& keyword;
    Kind kind;
  };
  // Keywords that share the form `keyword = "text"` and differ only in the kind they produce.
  // Their order is the order in which `la` sees them.
  static const StringItem leading[] = {
      {kw::message, Kind::Message},
      {kw::detailed_message, Kind::DetailedMessage},
      {kw::serialize, Kind::Serialize},
      {kw::to_string, Kind::ToString},
  };
  Lookahead la(c);
  for (const StringItem& item : leading) {
    if (item.keyword.peek(la)) {
      VariantMeta m{.kind = item.kind, .keyword = item.keyword.parse(c)};
      m.value = read_text(parse_string_value(c));
      return m;
    }
  }
  if (kw::disabled.peek(la))
    return VariantMeta{.kind = Kind::Disabled, .keyword = kw::disabled.parse(c)};
  if (kw::default_.peek(la))
    return VariantMeta{.kind = Kind::Default, .keyword = kw::default_.parse(c)};
  if (kw::default_with.peek(la)) {
    VariantMeta m{.kind = Kind::DefaultWith, .keyword = kw::default_with.parse(c)};
    m.value = read_text(parse_string_value(c));
    return m;
  }
  if (kw::ascii_case_insensitive.peek(la)) {
    VariantMeta m{.kind = Kind::AsciiCaseInsensitive,
                  .keyword = kw::ascii_case_insensitive.parse(c)};
    // The value is optional. The bare keyword leaves `flag` as VariantMeta initializes it, so that
    // initial value decides what the bare form means.
    if (c.peek_punct('=')) {
      c.parse_punct('=');
      m.flag = c.parse_lit_bool();
    }
    return m;
  }
  if (kw::props.peek(la)) {
    VariantMeta m{.kind = Kind::Props, .keyword = kw::props.parse(c)};
    m.props = parse_props(c);
    return m;
  }
  throw la.error();
}

// With one possible keyword there is nothing to look ahead for; parsing it directly already fails
// with the expected name.
InnerVariantMeta parse_inner_variant_meta(Cursor& c) {
  InnerVariantMeta m{.keyword = kw::default_with.parse(c)};
  m.value = read_text(parse_string_value(c));
  return m;
}

// The literal of `#[doc = "..."]`, or nothing for a doc attribute of any
// other form (`#[doc(hidden)]`, `#[doc = include_str!(..)]`).
Optional<syntax::Literal> doc_literal(const syntax::Attribute& attr) {
  if (!syntax::path_is(attr, "doc") || attr.style != syntax::AttrStyle::NameValue) return {};
  Cursor c(attr.value);
  // Peeking first lets a value such as `include_str!(..)` be passed over, where parse_lit_str
  // would fail on it.
  if (!c.peek_lit_str()) return {};
  syntax::Literal literal = c.parse_lit_str();
  // A literal followed by further tokens is not a plain doc string, so it is ignored as well.
  if (!c.at_end()) return {};
  return literal;
}

}  // namespace

List<EnumMeta> get_metadata(const syntax::InputItem& item) {
  return get_metadata_inner<EnumMeta>("vexil", item.attrs, parse_enum_meta);
}

List<EnumDiscriminantsMeta> get_discriminants_metadata(const syntax::InputItem& item) {
  return get_metadata_inner<EnumDiscriminantsMeta>("vexil_discriminants", item.attrs,
                                                   parse_discriminants_meta);
}

List<VariantMeta> get_metadata(const syntax::EnumVariant& variant) {
  List<VariantMeta> items =
      get_metadata_inner<VariantMeta>("vexil", variant.attrs, parse_variant_meta);
  // A second pass, so documentation items follow all `vexil` items wherever they stand in the
  // source. Each `///` line is a doc attribute of its own and gives one item, in source order.
  for (const syntax::Attribute& attr : variant.attrs) {
    if (Optional<syntax::Literal> doc = doc_literal(attr)) {
      VariantMeta m{.kind = VariantMeta::Kind::Documentation, .keyword = KeywordToken{}};
      m.value = read_text(*doc);
      items.push_back(std::move(m));
    }
  }
  return items;
}

List<InnerVariantMeta> get_named_metadata(const syntax::VariantField& field) {
  return get_metadata_inner<InnerVariantMeta>("vexil", field.attrs, parse_inner_variant_meta);
}

}  // namespace vexil::helpers
