#include "macros/strings/display.h"

#include <string>
#include <vector>

#include "syntax/literal.h"
#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

std::string display_impl(const std::string& arms) {
  return R"(impl ::core::fmt::Display for E {
      fn fmt(&self, f: &mut ::core::fmt::Formatter) -> ::core::result::Result<(), ::core::fmt::Error> {
          match *self { )" +
         arms + R"( }
      }
  })";
}

TEST(Display, ArmsByShape) {
  EXPECT_TRUE(tokens_eq(
      expand(display_inner, R"(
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
      display_impl(R"(
          #[allow(unused_variables)]
          E::Purple { ref sat, ref other } =>
              ::core::fmt::Display::fmt(&format!("p:purple with {sat} saturation", sat = sat), f),
          E::Tuple(..) => ::core::fmt::Display::fmt("p:tuple {sat}", f),
          E::Escaped { ref sat } => ::core::fmt::Display::fmt("p:{{sat}}", f),
          E::RedGreen => ::core::fmt::Display::fmt("p:red_green", f),
          E::Other(ref s) => ::core::fmt::Display::fmt(s, f),
          E::Named(..) => ::core::fmt::Display::fmt("p:other", f),
          _ => panic!("fmt() called on disabled variant.")
      )")));
}

TEST(Display, EachFieldIsPassedOnceInFieldOrder) {
  EXPECT_TRUE(tokens_eq(
      expand(display_inner,
             R"(enum E { #[vexil(to_string = "{b} {a:>5} {b} {missing}")] V { a: u8, b: u8, c: u8 } })"),
      display_impl(R"(
          #[allow(unused_variables)]
          E::V { ref a, ref b, ref c } =>
              ::core::fmt::Display::fmt(&format!("{b} {a:>5} {b} {missing}", a = a, b = b), f)
      )")));
  EXPECT_TRUE(tokens_eq(
      expand(display_inner, R"(enum E { #[vexil(to_string = "{missing}")] V { a: u8 } })"),
      display_impl(R"(
          #[allow(unused_variables)]
          E::V { ref a } => ::core::fmt::Display::fmt(&format!("{missing}", ), f)
      )")));
  EXPECT_TRUE(tokens_eq(expand(display_inner, "enum E {}"), display_impl("")));
}

struct CaptureCase {
  const char* text;
  std::vector<std::string> captured;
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
      {.text = "{type}", .captured = {}, .error = "Invalid identifier inside format string bracket"},
      {.text = "{_}", .captured = {}, .error = "Invalid identifier inside format string bracket"},
      {.text = "{\"}", .captured = {}, .error = "Invalid identifier inside format string bracket"},
      {.text = "a}b", .captured = {}, .error = "Bracket closed without previous opened bracket"},
      {.text = "{a{b}", .captured = {}, .error = "Bracket opened without closing previous bracket"},
  };
  for (const CaptureCase& c : cases) {
    syntax::SourceMap map;
    syntax::TokenStream tokens = syntax::lex("x", map);
    syntax::Literal literal = syntax::string_literal(c.text, tokens[0].span());
    try {
      std::vector<std::string> names;
      for (const syntax::Ident& ident : capture_format_string_idents(literal)) {
        names.push_back(ident.text);
        EXPECT_EQ(ident.span, literal.span) << c.text;
      }
      EXPECT_EQ(c.error, nullptr) << c.text;
      EXPECT_EQ(names, c.captured) << c.text;
    } catch (const syntax::Diagnostic& d) {
      ASSERT_NE(c.error, nullptr) << c.text;
      EXPECT_EQ(testing::describe(d, map), std::string("1:1: ") + c.error) << c.text;
    }
  }
}

TEST(Display, DefaultVariantMustBeANewtype) {
  syntax::SourceMap map;
  EXPECT_EQ(testing::diagnostic_of(
                [&] { display_inner(testing::parse("enum E { A,\n #[vexil(default)] B }", map)); },
                map),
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
