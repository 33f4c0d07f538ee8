/*
 * Gathers a variant's attribute items into a record and derives the variant's names from it.
 * get_variant_properties fills the record in source order, checking single-use keywords and
 * appending repeatable items. get_preferred_name then picks one name and get_serializations
 * returns them all; both turn to ident_as_str only when the variant has no explicit text, so its
 * error cannot arise for a variant that has one.
 */
#include "helpers/variant_props.h"

#include "base/list.h"
#include "helpers/diagnostics.h"
#include "helpers/metadata.h"
#include "syntax/ident.h"
#include "syntax/literal.h"

namespace vexil::helpers {

using syntax::Literal;

VexilVariantProperties get_variant_properties(const syntax::EnumVariant& variant) {
  VexilVariantProperties props;
  props.variant_name = variant.name;

  Optional<KeywordToken> message, detailed_message, to_string, default_with, ascii_case_insensitive;
  for (VariantMeta& m : get_metadata(variant)) {
    using Kind = VariantMeta::Kind;
    switch (m.kind) {
      case Kind::Message:
        record_once(message, m.keyword);
        props.message = m.value;
        break;
      case Kind::DetailedMessage:
        record_once(detailed_message, m.keyword);
        props.detailed_message = m.value;
        break;
      case Kind::Serialize:
        props.serialize.push_back(m.value);
        break;
      case Kind::Documentation:
        props.documentation.push_back(m.value);
        break;
      case Kind::ToString:
        record_once(to_string, m.keyword);
        props.to_string = m.value;
        break;
      case Kind::Disabled:
        // The stored keyword is both the repeat check and the flag: `disabled` counts as set when
        // it holds a token. `default_` works the same way.
        record_once(props.disabled, m.keyword);
        break;
      case Kind::Default:
        record_once(props.default_, m.keyword);
        break;
      case Kind::DefaultWith:
        record_once(default_with, m.keyword);
        props.default_with = m.value;
        break;
      case Kind::AsciiCaseInsensitive:
        record_once(ascii_case_insensitive, m.keyword);
        // The flag's value is stored, not just its presence, so an explicit false stays distinct
        // from a variant that says nothing.
        props.ascii_case_insensitive = m.flag;
        break;
      case Kind::Props:
        // Pairs from several `props(...)` items add up, and a repeated key is kept as a further
        // pair.
        for (const Prop& p : m.props) {
          // A key written `r#type` is looked up as `type`.
          props.string_props.emplace_back(make_text(String(syntax::unraw(p.key)), p.key.span),
                                          p.value);
        }
        break;
    }
  }
  return props;
}

AttrText VexilVariantProperties::ident_as_str(Optional<CaseStyle> case_style) const {
  String text = convert_case(variant_name, case_style);
  // An empty name would print as nothing and parse from the empty text.
  if (text.empty()) {
    // Dereferencing case_style relies on an empty text arising only from a conversion, since an
    // unconverted identifier has at least one character.
    throw syntax::Diagnostic(variant_name.span,
                             "serialize_all = \"" + String(case_style_name(*case_style)) +
                                 "\" leaves nothing of the name `" +
                                 String(syntax::unraw(variant_name)) +
                                 "`, which has no ASCII letter or digit: give the variant a "
                                 "`serialize` or `to_string` text");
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
      // `>=` lets the later of two equals win: for "ab", "cde", "xyz" the index goes 0, 1, 2 and
      // "xyz" is chosen. Sizes are in bytes, so "é" counts as 2.
      if (serialize[i].text.size() >= serialize[longest].text.size()) longest = i;
    }
    chosen = serialize[longest];
  } else {
    chosen = ident_as_str(case_style);
  }
  if (!prefix) return chosen;
  // The prefix goes before explicit texts as well as converted names; the new literal keeps the
  // chosen text's span, so errors still point there.
  return make_text(prefix->text + chosen.text, chosen.literal.span);
}

List<AttrText> VexilVariantProperties::get_serializations(Optional<CaseStyle> case_style) const {
  // Works on a copy, leaving the record's own `serialize` list unchanged.
  List<AttrText> all = serialize;
  if (to_string) all.push_back(*to_string);
  if (all.empty()) all.push_back(ident_as_str(case_style));
  return all;
}

}  // namespace vexil::helpers
