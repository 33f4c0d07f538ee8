// The per-variant property record, and the names a variant goes by.
#pragma once

#include <utility>

#include "base/list.h"
#include "base/optional.h"
#include "helpers/attr_text.h"
#include "helpers/case_style.h"
#include "helpers/keyword.h"
#include "syntax/diagnostic.h"
#include "syntax/item.h"

namespace vexil::helpers {

// Every text is held with its value, decoded when the attribute was read.
struct VexilVariantProperties {
  Optional<KeywordToken> disabled;
  Optional<KeywordToken> default_;
  Optional<AttrText> default_with;
  Optional<bool> ascii_case_insensitive;  // unset unless the variant says
  Optional<AttrText> message;
  Optional<AttrText> detailed_message;
  List<AttrText> documentation;  // one per doc line, in order
  // (key, value): the key is a literal made from the key identifier,
  // without the `r#` of a raw one.
  List<std::pair<AttrText, AttrText>> string_props;
  List<AttrText> serialize;
  Optional<AttrText> to_string;
  syntax::Ident variant_name;

  // The variant's name converted by `case_style`, at the name's span.
  // Reports a Diagnostic at the name (syntax::report) when the style leaves
  // nothing of it, and then gives the name as written.
  AttrText ident_as_str(Optional<CaseStyle> case_style) const;

  // The one name of the variant: `to_string`, else the longest `serialize`
  // (by bytes; the last of equal length), else ident_as_str; with `prefix`
  // in front when given.
  AttrText get_preferred_name(Optional<CaseStyle> case_style,
                              const Optional<AttrText>& prefix) const;

  // Every string of the variant: the `serialize` values, then `to_string`;
  // ident_as_str when there is neither. Never empty; no prefix.
  List<AttrText> get_serializations(Optional<CaseStyle> case_style) const;
};

// Builds the record of one variant from its `vexil` and doc attributes,
// adding every mistake in them to `errors`; an item with a mistake counts
// as absent.
VexilVariantProperties get_variant_properties(const syntax::EnumVariant& variant,
                                              syntax::DiagnosticList& errors);
// The same, throwing the mistakes (all of them, as one Diagnostic).
VexilVariantProperties get_variant_properties(const syntax::EnumVariant& variant);

// " (`«word»` is written on a variant)" when `word` is a keyword of a
// variant's `#[vexil(...)]`, else "": the note for it elsewhere.
String variant_keyword_note(StringView word);

}  // namespace vexil::helpers
