#include "macros/enum_try_as.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::ExpansionCase;

using testing::expand;
using testing::tokens_eq;

// The three accessors of one tuple variant as the derive writes them.
struct Accessors {
  String snake;  // the method names' stem
  String path;   // `Name::Variant`
  String types;  // `T1, T2`
  String ref_types;
  String mut_types;
  String bindings;  // `__vexil_0, __vexil_1`
};

String accessors(const Accessors& a) {
  const String body = "{ match self { " + a.path + "(" + a.bindings +
                      ") => ::core::option::Option::Some((" + a.bindings +
                      ")), _ => ::core::option::Option::None } }";
  const bool one = !a.bindings.empty() && a.bindings.find(',') == String::npos;
  const String what = String(one ? "the field of [" : "the fields of [") + a.path +
                      "] if the enum is that variant, otherwise `None`.";
  return "#[must_use] #[inline] #[doc = \"Returns " + what + "\"] pub fn try_as_" + a.snake +
         "(self) -> ::core::option::Option<(" + a.types + ")>" + body +
         "#[must_use] #[inline] #[doc = \"Returns references to " + what +
         "\"] pub const fn try_as_" + a.snake + "_ref(&self) -> ::core::option::Option<(" +
         a.ref_types + ")>" + body +
         "#[must_use] #[inline] #[doc = \"Returns mutable references to " + what +
         "\"] pub fn try_as_" + a.snake + "_mut(&mut self) -> ::core::option::Option<(" +
         a.mut_types + ")>" + body;
}

TEST(EnumTryAs, ThreeAccessorsPerTupleVariant) {
  EXPECT_TRUE(tokens_eq(expand(enum_try_as_inner,
                               "enum Message { Quit, Move { x: i32, y: i32 }, Write(String), "
                               "ChangeColor(i32, i32, i32) }"),
                        R"(impl Message {
          #[must_use]
          #[inline]
          #[doc = "Returns the field of [Message::Write] if the enum is that variant, otherwise `None`."]
          pub fn try_as_write(self) -> ::core::option::Option<(String)> {
              match self {
                  Message::Write(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
                  _ => ::core::option::Option::None
              }
          }
          #[must_use]
          #[inline]
          #[doc = "Returns references to the field of [Message::Write] if the enum is that variant, otherwise `None`."]
          pub const fn try_as_write_ref(&self) -> ::core::option::Option<(&String)> {
              match self {
                  Message::Write(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
                  _ => ::core::option::Option::None
              }
          }
          #[must_use]
          #[inline]
          #[doc = "Returns mutable references to the field of [Message::Write] if the enum is that variant, otherwise `None`."]
          pub fn try_as_write_mut(&mut self) -> ::core::option::Option<(&mut String)> {
              match self {
                  Message::Write(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
                  _ => ::core::option::Option::None
              }
          }
          #[must_use]
          #[inline]
          #[doc = "Returns the fields of [Message::ChangeColor] if the enum is that variant, otherwise `None`."]
          pub fn try_as_change_color(self) -> ::core::option::Option<(i32, i32, i32)> {
              match self {
                  Message::ChangeColor(__vexil_0, __vexil_1, __vexil_2) =>
                      ::core::option::Option::Some((__vexil_0, __vexil_1, __vexil_2)),
                  _ => ::core::option::Option::None
              }
          }
          #[must_use]
          #[inline]
          #[doc = "Returns references to the fields of [Message::ChangeColor] if the enum is that variant, otherwise `None`."]
          pub const fn try_as_change_color_ref(&self)
              -> ::core::option::Option<(&i32, &i32, &i32)> {
              match self {
                  Message::ChangeColor(__vexil_0, __vexil_1, __vexil_2) =>
                      ::core::option::Option::Some((__vexil_0, __vexil_1, __vexil_2)),
                  _ => ::core::option::Option::None
              }
          }
          #[must_use]
          #[inline]
          #[doc = "Returns mutable references to the fields of [Message::ChangeColor] if the enum is that variant, otherwise `None`."]
          pub fn try_as_change_color_mut(&mut self)
              -> ::core::option::Option<(&mut i32, &mut i32, &mut i32)> {
              match self {
                  Message::ChangeColor(__vexil_0, __vexil_1, __vexil_2) =>
                      ::core::option::Option::Some((__vexil_0, __vexil_1, __vexil_2)),
                  _ => ::core::option::Option::None
              }
          }
      })"));
}

TEST(EnumTryAs, WhichVariantsGetAccessorsAndTheirTypes) {
  const ExpansionCase<> cases[] = {
      // No fields: an empty type list and an empty tuple.
      {.input = "enum E { V() }",
       .expected = "impl E {" +
                   accessors({.snake = "v",
                              .path = "E::V",
                              .types = "",
                              .ref_types = "",
                              .mut_types = "",
                              .bindings = ""}) +
                   "}"},
      // Field attributes are not part of the type; types keep their own
      // tokens, references and paths included.
      {.input = "enum E { V(/// the text\n #[vexil(default_with = \"f\")] &'static str, "
                "::std::vec::Vec<u8>) }",
       .expected = "impl E {" +
                   accessors({.snake = "v",
                              .path = "E::V",
                              .types = "&'static str, ::std::vec::Vec<u8>",
                              .ref_types = "& &'static str, &::std::vec::Vec<u8>",
                              .mut_types = "&mut &'static str, &mut ::std::vec::Vec<u8>",
                              .bindings = "__vexil_0, __vexil_1"}) +
                   "}"},
      // Names follow snakify, never serialize_all.
      {.input = R"(#[vexil(serialize_all = "kebab-case")] enum E { Rgb2(u8) })",
       .expected = "impl E {" +
                   accessors({.snake = "rgb_2",
                              .path = "E::Rgb2",
                              .types = "u8",
                              .ref_types = "&u8",
                              .mut_types = "&mut u8",
                              .bindings = "__vexil_0"}) +
                   "}"},
      // Disabled variants, unit and struct variants get nothing; the enum's
      // own attributes are never read.
      {.input = R"(#[vexil(colour = "red")]
                   enum E { #[vexil(disabled)] A(u8), D, F { x: u8 } })",
       .expected = "impl E {}"},
      {.input = "enum Empty {}", .expected = "impl Empty {}"},
  };
  for (const ExpansionCase<>& c : cases) {
    EXPECT_TRUE(tokens_eq(expand(enum_try_as_inner, c.input), c.expected)) << c.input;
  }
}

TEST(EnumTryAs, ImplHeaderCarriesTheGenerics) {
  EXPECT_TRUE(tokens_eq(
      expand(enum_try_as_inner,
             "enum Either<'a, L: ?Sized, R = ()> where R: Clone { Left(&'a L), Right(R) }"),
      "impl<'a, L: ?Sized, R> Either<'a, L, R> where R: Clone {" +
          accessors({.snake = "left",
                     .path = "Either::Left",
                     .types = "&'a L",
                     .ref_types = "& &'a L",
                     .mut_types = "&mut &'a L",
                     .bindings = "__vexil_0"}) +
          accessors({.snake = "right",
                     .path = "Either::Right",
                     .types = "R",
                     .ref_types = "&R",
                     .mut_types = "&mut R",
                     .bindings = "__vexil_0"}) +
          "}"));
}

TEST(EnumTryAs, BindingsGrowLinearlyWithTheFields) {
  String fields;
  for (int i = 0; i < 100; ++i) fields += "u8, ";
  const String expansion =
      syntax::to_source(expand(enum_try_as_inner, "enum E { V(" + fields + ") }"));
  EXPECT_NE(expansion.find("__vexil_99"), String::npos);
  EXPECT_EQ(expansion.find("__vexil_xx"), String::npos);
}

TEST(EnumTryAs, Diagnostics) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {.input = "struct S(u8);", .expected = "0:0: This macro only supports enums."},
      {.input = "union U { a: u8 }", .expected = "0:0: This macro only supports enums."},
      // A variant's malformed attribute is reported, whatever its shape, not
      // taken as a reason to leave its accessors out.
      {.input = "enum E {\n  A(u8),\n  #[vexil(to_sting = \"x\")] B(u8) }",
       .expected = "3:11: expected one of: `message`, `detailed_message`, `serialize`, "
                   "`to_string`, `disabled`, `default`, `default_with`, "
                   "`ascii_case_insensitive`, `props` (did you mean `to_string`?)"},
      {.input = "enum E {\n  #[vexil(message = \"a\", message = \"b\")] Unit }",
       .expected = "2:26: Found multiple occurrences of vexil(message)\n2:11: first one here"},
  };
  for (const Case& c : cases) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { enum_try_as_inner(testing::parse(c.input, map)); }, map),
              c.expected)
        << c.input;
  }
}

}  // namespace
}  // namespace vexil::macros
