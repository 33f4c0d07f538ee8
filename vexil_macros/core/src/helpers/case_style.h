// Case styles: the value of `serialize_all`, and the renaming of variant
// identifiers it selects.
#pragma once

#include "base/optional.h"
#include "base/str.h"
#include "syntax/token.h"

namespace vexil::helpers {

enum class CaseStyle {
  CamelCase,
  KebabCase,
  MixedCase,
  ShoutySnakeCase,
  SnakeCase,
  TitleCase,
  UpperCase,
  LowerCase,
  ScreamingKebabCase,
  PascalCase,
  TrainCase,
};

// The style a user selects with `name`; exact, case-sensitive match against
// the accepted names (several select the same style: "camel_case" is
// PascalCase, "camelCase" is CamelCase). Nothing for any other text.
Optional<CaseStyle> case_style_from_str(StringView name);

// The name that selects `style` (its first accepted name: "snake_case" for
// SnakeCase).
StringView case_style_name(CaseStyle style);

// The style named by `literal`, the value after `serialize_all =`. Throws a
// Diagnostic at the literal when it is not a string literal or its value is
// not an accepted name (the message lists the valid names).
CaseStyle parse_case_style(const syntax::Literal& literal);

// The name `ident` stands for (a raw identifier without its "r#": `r#match`
// is `match`) converted by `style`, or unchanged without a style. Word
// styles keep only ASCII letters and digits.
//
// UpperCase and LowerCase map the whole text, without word splitting, with
// text::to_upper and text::to_lower.
String convert_case(const syntax::Ident& ident, Optional<CaseStyle> style);

// `text` in snake_case, with one more "_" before every run of ASCII digits
// that follows a non-digit (MyEnumVariant2 -> my_enum_variant_2,
// A_2 -> a__2). For names of generated items; independent of serialize_all.
String snakify(StringView text);

}  // namespace vexil::helpers
