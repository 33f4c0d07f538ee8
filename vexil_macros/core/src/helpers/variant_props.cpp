/*
 * Reads the attributes of one variant into a record and works out from it which strings the
 * variant goes by. A keyword table drives the `vexil` attribute, and a second pass collects doc
 * text. The naming methods then choose among `to_string`, the `serialize` values and the converted
 * variant name, which serves only when the other two are missing. The record must therefore be
 * filled before a name is asked for.
 */
#include "helpers/variant_props.h"

#include "base/list.h"
#include "helpers/attributes.h"
#include "helpers/type_props.h"
#include "syntax/attr.h"
#include "syntax/cursor.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/literal.h"

namespace vexil::helpers {

using syntax::Literal;

namespace {

// The record the rows fill.
using VariantProps = VexilVariantProperties;

using VariantRow = AttributeKeyword<VariantProps>;

// `#[vexil(...)]` on a variant.
constexpr VariantRow kVariantKeywords[] = {
    {"message", Repeats::Once, [](ItemValue& v, VariantProps& r) { r.message = v.text(); }},
    {"detailed_message", Repeats::Once,
     [](ItemValue& v, VariantProps& r) { r.detailed_message = v.text(); }},
    {"serialize", Repeats::Many,
     [](ItemValue& v, VariantProps& r) { r.serialize.push_back(v.text()); }},
    {"to_string", Repeats::Once, [](ItemValue& v, VariantProps& r) { r.to_string = v.text(); }},
    {"disabled", Repeats::Once, [](ItemValue& v, VariantProps& r) { r.disabled = v.keyword(); }},
    {"default", Repeats::Once, [](ItemValue& v, VariantProps& r) { r.default_ = v.keyword(); }},
    {"default_with", Repeats::Once,
     [](ItemValue& v, VariantProps& r) { r.default_with = v.text(); }},
    {"ascii_case_insensitive", Repeats::Once,
     [](ItemValue& v, VariantProps& r) { r.ascii_case_insensitive = v.flag(); }},
    {"props", Repeats::Many,
     [](ItemValue& v, VariantProps& r) {
       // Pairs from several `props` items are joined in written order, and this append drops no
       // repeated key.
       List<std::pair<AttrText, AttrText>> props = v.props();
       r.string_props.append(props.begin(), props.end());
     }},
};

constexpr AttributeLevel<VariantProps> kVariantLevel{
    .attribute = "vexil", .keywords = kVariantKeywords, .elsewhere = enum_keyword_note};

// The literal of `#[doc = "..."]`, or nothing for a doc attribute of any
// other form (`#[doc(hidden)]`, `#[doc = include_str!(..)]`).
Optional<Literal> doc_literal(const syntax::Attribute& attr) {
  // The style is tested before attr.value is read, because only the `name = value` form is of use
  // here.
  if (!syntax::path_is(attr, "doc") || attr.style != syntax::AttrStyle::NameValue) return {};
  syntax::Cursor c(attr.value);
  if (!c.peek_lit_str()) return {};
  Literal literal = c.parse_lit_str();
  // A literal with more tokens after it is not a plain string, so the whole attribute is passed
  // over.
  if (!c.at_end()) return {};
  return literal;
}

}  // namespace

String variant_keyword_note(StringView word) {
  for (const VariantRow& row : kVariantKeywords) {
    if (row.text == word) return " (`" + String(word) + "` is written on a variant)";
  }
  return "";
}

VexilVariantProperties get_variant_properties(const syntax::EnumVariant& variant,
                                              syntax::DiagnosticList& errors) {
  VexilVariantProperties props;
  // Taken from the variant itself and not from an attribute; ident_as_str converts this name and
  // places its diagnostics at its span.
  props.variant_name = variant.name;
  read_attributes(kVariantLevel, variant.attrs, props, errors);
  // A `///` line reaches a macro as `#[doc = "..."]`, which the `vexil` table does not cover,
  // hence this second pass. Forms that doc_literal turns down add nothing and are not reported.
  for (const syntax::Attribute& attr : variant.attrs) {
    if (Optional<Literal> doc = doc_literal(attr)) props.documentation.push_back(read_text(*doc));
  }
  return props;
}

VexilVariantProperties get_variant_properties(const syntax::EnumVariant& variant) {
  syntax::DiagnosticList errors;
  // The collecting overload runs to its end before anything is thrown, so one bad item does not
  // hide the next.
  VexilVariantProperties props = get_variant_properties(variant, errors);
  errors.throw_if_any();
  return props;
}

AttrText VexilVariantProperties::ident_as_str(Optional<CaseStyle> case_style) const {
  String text = convert_case(variant_name, case_style);
  // An empty name would print as nothing and parse from the empty text:
  // reported, and the name stands as it is written.
  if (text.empty()) {
    syntax::report(syntax::Diagnostic(
        variant_name.span, "serialize_all = \"" + String(case_style_name(*case_style)) +
                               "\" leaves nothing of the name `" +
                               String(syntax::unraw(variant_name)) +
                               "`, which has no ASCII letter or digit: give the variant a "
                               "`serialize` or `to_string` text"));
    text = String(syntax::unraw(variant_name));
  }
  return make_text(std::move(text), variant_name.span);
}

AttrText VexilVariantProperties::get_preferred_name(Optional<CaseStyle> case_style,
                                                    const Optional<AttrText>& prefix) const {
  AttrText chosen;
  if (to_string) {
    chosen = *to_string;
  } else if (!serialize.empty()) {
    std::size_t longest = 0;
    for (std::size_t i = 1; i < serialize.size(); ++i) {
      // The `>=` lets a later value win a tie. For "ab", "xyz", "uvw" the index goes 0, 1, 2 and
      // "uvw" is chosen; with `>` it would stay at "xyz". Sizes are in bytes, so a non-ASCII
      // letter counts for more than one.
      if (serialize[i].text.size() >= serialize[longest].text.size()) longest = i;
    }
    chosen = serialize[longest];
  } else {
    chosen = ident_as_str(case_style);
  }
  if (!prefix) return chosen;
  // The joined text becomes a new literal at the span of the chosen name, so a message about it
  // points at the variant and not at the prefix. Prefix "p/" and name "red" give "p/red".
  return make_text(prefix->text + chosen.text, chosen.literal.span);
}

List<AttrText> VexilVariantProperties::get_serializations(Optional<CaseStyle> case_style) const {
  // Works on a copy, so the record stays as it was read. A `to_string` equal to a `serialize`
  // value appears twice in the result, and the case style has no effect once either is given.
  List<AttrText> all = serialize;
  if (to_string) all.push_back(*to_string);
  if (all.empty()) all.push_back(ident_as_str(case_style));
  return all;
}

}  // namespace vexil::helpers
