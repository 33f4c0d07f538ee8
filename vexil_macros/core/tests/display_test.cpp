#include "macros/strings/display.h"

#include <string>

#include "base/list.h"
#include "helpers/attr_text.h"
#include "syntax/literal.h"
#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

// The impl around `body`.
String display_impl(const String& body) {
  return R"(impl ::core::fmt::Display for E {
      fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter)
          -> ::core::result::Result<(), ::core::fmt::Error> { )" +
         body + R"( }
  })";
}

// The body that picks a text with `arms` and pads it.
String padded(const String& arms) {
  return "let __vexil_text: &::core::primitive::str = match *self { " + arms +
         " }; ::core::fmt::Formatter::pad(__vexil_f, __vexil_text)";
}

// The first token tree of `tokens` (searching groups too) that is the
// identifier `name`.
const syntax::TokenTree* find_ident(const syntax::TokenStream& tokens, StringView name) {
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
    EXPECT_EQ(at.start.column, 23u) << name;
  }
}

TEST(Display, ArmsByShape) {
  EXPECT_TRUE(tokens_eq(expand(display_inner, R"(
        #[vexil(serialize_all = "snake_case", prefix = "p:")]
        enum E {
            #[vexil(to_string = "purple with {sat} saturation")] Purple { sat: usize, other: u8 },
            #[vexil(to_string = "tuple {sat}")] Tuple(usize),
            #[vexil(to_string = "{{sat}}")] Escaped { sat: usize },
            RedGreen,
            #[vexil(default)] Other(String),
            #[vexil(default, to_string = "other")] Named(String),
            #[vexil(disabled)] Gone,
        })"),
                        display_impl(padded(R"(
          #[allow(unused_variables)]
          E::Purple { ref sat, ref other } => return ::vexil::__private::pad_args(__vexil_f,
              ::core::format_args!("p:purple with {sat} saturation", sat = sat)),
          E::Tuple(..) => "p:tuple {sat}",
          E::Escaped { ref sat } => "p:{{sat}}",
          E::RedGreen => "p:red_green",
          E::Other(ref __vexil_value) => return ::core::fmt::Display::fmt(__vexil_value, __vexil_f),
          E::Named(..) => "p:other",
          _ => ::core::panic!("fmt() called on disabled variant.")
      )"))));
}

TEST(Display, EachFieldIsPassedOnceInFieldOrder) {
  EXPECT_TRUE(tokens_eq(
      expand(
          display_inner,
          R"(enum E { #[vexil(to_string = "{b} {a:>5} {b} {missing}")] V { a: u8, b: u8, c: u8 } })"),
      display_impl(R"(match *self {
          #[allow(unused_variables)]
          E::V { ref a, ref b, ref c } => ::vexil::__private::pad_args(__vexil_f,
              ::core::format_args!("{b} {a:>5} {b} {missing}", a = a, b = b))
      })")));
  EXPECT_TRUE(tokens_eq(
      expand(display_inner, R"(enum E { #[vexil(to_string = "{missing}")] V { a: u8 } })"),
      display_impl(R"(match *self {
          #[allow(unused_variables)]
          E::V { ref a } =>
              ::vexil::__private::pad_args(__vexil_f, ::core::format_args!("{missing}", ))
      })")));
  EXPECT_TRUE(tokens_eq(expand(display_inner, "enum E {}"), display_impl("match *self {}")));
}

struct CaptureCase {
  const char* text;
  vexil::List<String> captured;
  const char* error;
};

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
    syntax::TokenStream tokens = syntax::lex("x", map);
    const helpers::AttrText text = helpers::make_text(c.text, tokens[0].span());
    try {
      vexil::List<String> names;
      for (const syntax::Ident& ident : capture_format_string_idents(text)) {
        names.push_back(ident.text);
        EXPECT_EQ(ident.span, text.literal.span) << c.text;
      }
      EXPECT_EQ(c.error, nullptr) << c.text;
      EXPECT_EQ(names, c.captured) << c.text;
    } catch (const syntax::Diagnostic& d) {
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
