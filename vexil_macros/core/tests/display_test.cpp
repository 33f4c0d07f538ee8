/*
 * Checks the code generated by display_inner and the names that capture_format_string_idents reads
 * from the braces of a format text. Whole expansions are compared with expectation files, while
 * spans and error positions are looked up in a SourceMap. That map must be the one the input was
 * parsed with, since it turns the spans back into lines and columns.
 */
#include "macros/strings/display.h"

#include <string>

#include "base/list.h"
#include "helpers/attr_text.h"
#include "syntax/literal.h"
#include "test_support.h"

namespace vexil::macros {
namespace {

// The first token tree of `tokens` (searching groups too) that is the
// identifier `name`.
const syntax::TokenTree* find_ident(const syntax::TokenStream& tokens, StringView name) {
  // The search goes depth first in source order and yields null when the name is absent. The
  // result points into `tokens`, so the stream must outlive it.
  for (const syntax::TokenTree& token : tokens) {
    if (token.is_ident(name)) return &token;
    if (const syntax::Group* group = token.group()) {
      if (const syntax::TokenTree* found = find_ident(group->stream, name)) return found;
    }
  }
  return nullptr;
}

TEST(Display, AFormattedTextIsFormattedByACallAtTheText) {
  // So that the compiler's complaints about the text point there.
  syntax::SourceMap map;
  const syntax::InputItem item =
      testing::parse("enum E {\n  #[vexil(to_string = \"r={r}\")] C { r: u8 } }", map);
  const syntax::TokenStream out = display_inner(item);
  for (StringView name : {"format_args"}) {
    const syntax::TokenTree* token = find_ident(out, name);
    ASSERT_NE(token, nullptr) << name;
    const syntax::SourceRange at = map.range(token->span());
    EXPECT_EQ(at.start.line, 2u) << name;
    // Columns count from 1, and column 23 of the second line is the opening quote of "r={r}".
    EXPECT_EQ(at.start.column, 23u) << name;
  }
}

TEST(Display, ArmsByShape) {
  EXPECT_TRUE(testing::expands_as_file(display_inner, "display/arms_by_shape"));
}

TEST(Display, EachFieldIsPassedOnceInFieldOrder) {
  for (const char* file :
       {"display/each_field_once_in_field_order", "display/no_field_named", "display/empty"}) {
    EXPECT_TRUE(testing::expands_as_file(display_inner, file));
  }
}

// A null `error` means the text must be accepted and yield `captured`; otherwise only the message
// is compared.
struct CaptureCase {
  const char* text;
  vexil::List<String> captured;
  const char* error;
};

// A format spec after the colon is dropped, doubled braces are plain text, and a brace left open
// at the end captures nothing without being an error. Repeated names are kept, so {a}{b}{a} gives
// three entries. Keywords, numbers and a lone underscore are not accepted as names.
TEST(Display, CaptureFormatStringIdents) {
  const CaptureCase cases[] = {
      {.text = "purple with {sat} saturation", .captured = {"sat"}, .error = nullptr},
      {.text = "{sat:>5}", .captured = {"sat"}, .error = nullptr},
      {.text = "{ sat }", .captured = {"sat"}, .error = nullptr},
      {.text = "{{x}} {sat}", .captured = {"sat"}, .error = nullptr},
      {.text = "{{sat}}", .captured = {}, .error = nullptr},
      {.text = "x {sat", .captured = {}, .error = nullptr},
      {.text = "{a}{b}{a}", .captured = {"a", "b", "a"}, .error = nullptr},
      {.text = "{}", .captured = {}, .error = "Invalid identifier inside format string bracket"},
      {.text = "{0}", .captured = {}, .error = "Invalid identifier inside format string bracket"},
      {.text = "{a b}", .captured = {}, .error = "Invalid identifier inside format string bracket"},
      {.text = "{type}",
       .captured = {},
       .error = "Invalid identifier inside format string bracket"},
      {.text = "{_}", .captured = {}, .error = "Invalid identifier inside format string bracket"},
      {.text = "{\"}", .captured = {}, .error = "Invalid identifier inside format string bracket"},
      {.text = "a}b", .captured = {}, .error = "Bracket closed without previous opened bracket"},
      {.text = "{a{b}", .captured = {}, .error = "Bracket opened without closing previous bracket"},
  };
  for (const CaptureCase& c : cases) {
    syntax::SourceMap map;
    // The single token only supplies a real span at 1:1, which is why the expected errors below
    // start with that position.
    syntax::TokenStream tokens = syntax::lex("x", map);
    const helpers::AttrText text = helpers::make_text(c.text, tokens[0].span());
    try {
      vexil::List<String> names;
      for (const syntax::TokenTree& token : capture_format_string_idents(text)) {
        ASSERT_NE(token.ident(), nullptr) << c.text;
        const syntax::Ident& ident = *token.ident();
        names.push_back(ident.text);
        EXPECT_EQ(ident.span, text.literal.span) << c.text;
      }
      EXPECT_EQ(c.error, nullptr) << c.text;
      EXPECT_EQ(names, c.captured) << c.text;
    } catch (const syntax::Diagnostic& d) {
      // Fails the row if a text that should be accepted was refused, and returns before the null
      // `error` is used to build a string.
      ASSERT_NE(c.error, nullptr) << c.text;
      EXPECT_EQ(testing::describe(d, map), String("1:1: ") + c.error) << c.text;
    }
  }
}

TEST(Display, DefaultVariantMustBeANewtype) {
  syntax::SourceMap map;
  EXPECT_EQ(
      testing::diagnostic_of(
          [&] { display_inner(testing::parse("enum E { A,\n #[vexil(default)] B }", map)); }, map),
      "2:2: Default only works on newtype structs with a single String field");
  EXPECT_EQ(testing::diagnostic_of(
                [&] {
                  display_inner(testing::parse(
                      "enum E {\n #[vexil(to_string = \"{a\")] A,\n #[vexil(to_string = \"}\")] B "
                      "{ x: u8 } }",
                      map));
                },
                map),
            "3:22: Bracket closed without previous opened bracket");
}

}  // namespace
}  // namespace vexil::macros
