#include "helpers/variant_props.h"

#include "helpers/diagnostics.h"
#include "helpers/metadata.h"
#include "list.h"
#include "syntax/ident.h"
#include "syntax/literal.h"

namespace vexil::helpers {

using syntax::Literal;

namespace {

String value_of(const Literal& literal) { return syntax::string_value(literal).value_or(""); }

}  // namespace

VexilVariantProperties get_variant_properties(const syntax::EnumVariant& variant) {
  VexilVariantProperties props;
  props.variant_name = variant.name;

  Optional<KeywordToken> message, detailed_message, to_string, default_with, ascii_case_insensitive;
  for (VariantMeta& m : get_metadata(variant)) {
    using Kind = VariantMeta::Kind;
    switch (m.kind) {
      case Kind::Message:
        record_once(message, m.keyword, "message");
        props.message = m.value;
        break;
      case Kind::DetailedMessage:
        record_once(detailed_message, m.keyword, "detailed_message");
        props.detailed_message = m.value;
        break;
      case Kind::Serialize:
        props.serialize.push_back(m.value);
        break;
      case Kind::Documentation:
        props.documentation.push_back(m.value);
        break;
      case Kind::ToString:
        record_once(to_string, m.keyword, "to_string");
        props.to_string = m.value;
        break;
      case Kind::Disabled:
        record_once(props.disabled, m.keyword, "disabled");
        break;
      case Kind::Default:
        record_once(props.default_, m.keyword, "default");
        break;
      case Kind::DefaultWith:
        record_once(default_with, m.keyword, "default_with");
        props.default_with = m.value;
        break;
      case Kind::AsciiCaseInsensitive:
        record_once(ascii_case_insensitive, m.keyword, "ascii_case_insensitive");
        props.ascii_case_insensitive = m.flag;
        break;
      case Kind::Props:
        for (const Prop& p : m.props) {
          // A key written `r#type` is looked up as `type`.
          props.string_props.emplace_back(syntax::string_literal(syntax::unraw(p.key), p.key.span),
                                          p.value);
        }
        break;
    }
  }
  return props;
}

Literal VexilVariantProperties::ident_as_str(Optional<CaseStyle> case_style) const {
  String text = convert_case(variant_name, case_style);
  // An empty name would print as nothing and parse from the empty text.
  if (text.empty()) {
    throw syntax::Diagnostic(variant_name.span,
                             "serialize_all = \"" + String(case_style_name(*case_style)) +
                                 "\" leaves nothing of the name `" +
                                 String(syntax::unraw(variant_name)) +
                                 "`, which has no ASCII letter or digit: give the variant a "
                                 "`serialize` or `to_string` text");
  }
  return syntax::string_literal(text, variant_name.span);
}

Literal VexilVariantProperties::get_preferred_name(Optional<CaseStyle> case_style,
                                                   const Optional<Literal>& prefix) const {
  Literal chosen;
  if (to_string) {
    chosen = *to_string;
  } else if (!serialize.empty()) {
    std::size_t longest = 0;
    for (std::size_t i = 1; i < serialize.size(); ++i) {
      if (value_of(serialize[i]).size() >= value_of(serialize[longest]).size()) longest = i;
    }
    chosen = serialize[longest];
  } else {
    chosen = ident_as_str(case_style);
  }
  if (!prefix) return chosen;
  return syntax::string_literal(value_of(*prefix) + value_of(chosen), chosen.span);
}

List<Literal> VexilVariantProperties::get_serializations(Optional<CaseStyle> case_style) const {
  List<Literal> all = serialize;
  if (to_string) all.push_back(*to_string);
  if (all.empty()) all.push_back(ident_as_str(case_style));
  return all;
}

bool kept_if_well_formed(const syntax::EnumVariant& variant) {
  try {
    return !get_variant_properties(variant).disabled;
  } catch (const syntax::Diagnostic&) {
    return false;  // reported by the derives that read the attributes
  }
}

}  // namespace vexil::helpers
