/*
 * Turns the text of a case style into a `CaseStyle`, and a style plus an identifier into the
 * renamed text. One table serves the lookup by name, the lookup by style and the error's list of
 * valid names, so the three can't disagree. `parse_case_style` is the path for user input and
 * reports a bad value at the literal; the style it returns is what `convert_case` later applies.
 * `snakify` stands apart: it takes no style and works on plain text.
 */
#include "helpers/case_style.h"

#include "base/error.h"
#include "base/list.h"
#include "helpers/near_name.h"
#include "syntax/diagnostic.h"
#include "syntax/ident.h"
#include "syntax/literal.h"
#include "text/unicode_case.h"
#include "text/word_case.h"

namespace vexil::helpers {
namespace {

struct NamedStyle {
  StringView name;
  CaseStyle style;
  // Aliases are accepted but not offered in the diagnostic.
  bool alias;
};

// In the order of the diagnostic's list of valid names.
constexpr NamedStyle kNames[] = {
    {"camelCase", CaseStyle::CamelCase, false},
    {"PascalCase", CaseStyle::PascalCase, false},
    {"camel_case", CaseStyle::PascalCase, true},
    {"kebab-case", CaseStyle::KebabCase, false},
    {"kebab_case", CaseStyle::KebabCase, true},
    {"snake_case", CaseStyle::SnakeCase, false},
    {"snek_case", CaseStyle::SnakeCase, true},
    {"SCREAMING_SNAKE_CASE", CaseStyle::ShoutySnakeCase, false},
    {"shouty_snake_case", CaseStyle::ShoutySnakeCase, true},
    {"shouty_snek_case", CaseStyle::ShoutySnakeCase, true},
    {"SCREAMING-KEBAB-CASE", CaseStyle::ScreamingKebabCase, false},
    {"lowercase", CaseStyle::LowerCase, false},
    {"UPPERCASE", CaseStyle::UpperCase, false},
    {"title_case", CaseStyle::TitleCase, false},
    {"mixed_case", CaseStyle::MixedCase, false},
    {"Train-Case", CaseStyle::TrainCase, false},
};

String unexpected_style_message(StringView value) {
  String list;
  for (const NamedStyle& named : kNames) {
    if (named.alias) continue;
    // The separator goes before each name but the first, so the list has no trailing comma.
    if (!list.empty()) list += ", ";
    list += '"';
    list += named.name;
    list += '"';
  }
  // The hint offers only the names the list shows.
  List<StringView> offered;
  for (const NamedStyle& named : kNames) {
    if (!named.alias) offered.push_back(named.name);
  }
  return "Unexpected case style for serialize_all: `" + String(value) + "`. Valid values are: `[" +
         list + "]`" + did_you_mean(near_name(value, offered, [](StringView n) { return n; }));
}

}  // namespace

Optional<CaseStyle> case_style_from_str(StringView name) {
  for (const NamedStyle& named : kNames) {
    if (named.name == name) return named.style;
  }
  return none;
}

StringView case_style_name(CaseStyle style) {
  for (const NamedStyle& named : kNames) {
    // Each style has exactly one row that is not an alias, so the answer is unique:
    // ShoutySnakeCase has three rows and gives "SCREAMING_SNAKE_CASE".
    if (named.style == style && !named.alias) return named.name;
  }
  // Reached by a value that has no row of its own, such as an enumerator added without a non-alias
  // entry in `kNames`.
  throw InternalError("case_style_name: invalid CaseStyle");
}

CaseStyle parse_case_style(const syntax::Literal& literal) {
  const Optional<String> value = syntax::string_value(literal);
  if (!value) throw syntax::Diagnostic(literal.span, "expected string literal");
  if (const auto style = case_style_from_str(*value)) return *style;
  throw syntax::Diagnostic(literal.span, unexpected_style_message(*value));
}

String convert_case(const syntax::Ident& ident, Optional<CaseStyle> style) {
  using text::WordStyle;
  // `r#` only lets a keyword be a name; it is not part of the name.
  const String name(syntax::unraw(ident));
  // Without a style the name keeps its underscores and non-ASCII letters, which the word styles
  // would drop.
  if (!style) return name;
  switch (*style) {
    case CaseStyle::CamelCase: {
      // Upper-camel output is ASCII, so lowering its first byte lowers its
      // first character.
      String out = text::to_word_style(name, WordStyle::UpperCamel);
      // `my_variant` becomes `MyVariant`, then `myVariant`: adding 32 takes 'M' (77) to 'm' (109).
      // The emptiness test matters because a name without ASCII letters or digits leaves no words.
      if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] + 32);
      return out;
    }
    case CaseStyle::KebabCase:
      return text::to_word_style(name, WordStyle::Kebab);
    case CaseStyle::MixedCase:
      return text::to_word_style(name, WordStyle::LowerCamel);
    case CaseStyle::ShoutySnakeCase:
      return text::to_word_style(name, WordStyle::ShoutySnake);
    case CaseStyle::SnakeCase:
      return text::to_word_style(name, WordStyle::Snake);
    case CaseStyle::TitleCase:
      return text::to_word_style(name, WordStyle::Title);
    case CaseStyle::UpperCase:
      // No words are split here, so `MyVariant` gives `MYVARIANT`, not `MY_VARIANT`.
      return text::to_upper(name);
    case CaseStyle::LowerCase:
      return text::to_lower(name);
    case CaseStyle::ScreamingKebabCase:
      // The words must be split before the case is raised, since `MYVARIANT` no longer shows where
      // they begin: `MyVariant` goes to `my-variant`, then `MY-VARIANT`.
      return text::to_upper(text::to_word_style(name, WordStyle::Kebab));
    case CaseStyle::PascalCase:
      return text::to_word_style(name, WordStyle::UpperCamel);
    case CaseStyle::TrainCase:
      return text::to_word_style(name, WordStyle::Train);
  }
  throw InternalError("convert_case: invalid CaseStyle");
}

String snakify(StringView text) {
  const String snake = text::to_word_style(text, text::WordStyle::Snake);
  String out;
  // The snake form is ASCII, so bytes are characters.
  for (std::size_t i = 0; i < snake.size(); ++i) {
    const auto is_digit = [&snake](std::size_t k) { return snake[k] >= '0' && snake[k] <= '9'; };
    // Only the first digit of a run gets the underscore: a snake form of `v12` becomes `v_12`, as
    // '1' follows a letter and '2' follows a digit. `i > 0` is tested first so that `i - 1` can't
    // wrap around.
    if (i > 0 && is_digit(i) && !is_digit(i - 1)) out += '_';
    out += snake[i];
  }
  return out;
}

}  // namespace vexil::helpers
