#include "macros/enum_is.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

// One predicate as the derive writes it; `path` is `Name::Variant` as
// printed.
String predicate(const String& method, const String& path) {
  return "#[must_use] #[inline] #[doc = \"Returns [true] if the enum is [" + path +
         "] otherwise [false]\"] pub const fn " + method + "(&self) -> bool { match self { &" +
         path + " { .. } => true, _ => false } }";
}

TEST(EnumIs, OnePredicatePerVariantWhateverItsShape) {
  EXPECT_TRUE(
      tokens_eq(expand(enum_is_inner, "enum Color { Red, Green { range: usize }, Blue(usize) }"),
                R"(impl Color {
            #[must_use]
            #[inline]
            #[doc = "Returns [true] if the enum is [Color::Red] otherwise [false]"]
            pub const fn is_red(&self) -> bool {
                match self { &Color::Red { .. } => true, _ => false }
            }
            #[must_use]
            #[inline]
            #[doc = "Returns [true] if the enum is [Color::Green] otherwise [false]"]
            pub const fn is_green(&self) -> bool {
                match self { &Color::Green { .. } => true, _ => false }
            }
            #[must_use]
            #[inline]
            #[doc = "Returns [true] if the enum is [Color::Blue] otherwise [false]"]
            pub const fn is_blue(&self) -> bool {
                match self { &Color::Blue { .. } => true, _ => false }
            }
        })"));
}

struct ExpansionCase {
  const char* input;
  String expected;
};

TEST(EnumIs, WhichVariantsGetAPredicateAndItsName) {
  const ExpansionCase cases[] = {
      // The name follows snakify, never serialize_all; the doc text uses the
      // names as written, whatever the variant's strings.
      {.input = R"(#[vexil(serialize_all = "UPPERCASE")]
                   enum E { MyVariant, Variant2, #[vexil(to_string = "xml")] XMLParser })",
       .expected = "impl E {" + predicate("is_my_variant", "E::MyVariant") +
                   predicate("is_variant_2", "E::Variant2") +
                   predicate("is_xml_parser", "E::XMLParser") + "}"},
      // A disabled variant gets nothing; the others keep their wildcard arm.
      {.input = "enum E { #[vexil(disabled)] A, B }",
       .expected = "impl E {" + predicate("is_b", "E::B") + "}"},
      {.input = "enum Only { V }", .expected = "impl Only {" + predicate("is_v", "Only::V") + "}"},
      // Malformed or repeated items leave the variant out silently, and the
      // enum's own attributes are never read.
      {.input = R"(#[vexil(colour = "red")]
                   enum E { #[vexil(word)] A, #[vexil(disabled, disabled)] B, #[vexil] C, D })",
       .expected = "impl E {" + predicate("is_d", "E::D") + "}"},
      // A raw identifier is printed with its `r#`, which snakify splits off.
      {.input = "enum r#enum { r#type }",
       .expected = "impl r#enum {" + predicate("is_r_type", "r#enum::r#type") + "}"},
      {.input = "enum Empty {}", .expected = "impl Empty {}"},
      {.input = "enum Off { #[vexil(disabled)] A }", .expected = "impl Off {}"},
  };
  for (const ExpansionCase& c : cases) {
    EXPECT_TRUE(tokens_eq(expand(enum_is_inner, c.input), c.expected)) << c.input;
  }
}

TEST(EnumIs, ImplHeaderCarriesTheGenerics) {
  EXPECT_TRUE(tokens_eq(
      expand(enum_is_inner,
             "pub enum Wrapper<'a, T: Clone = u8, const N: usize> where T: Default "
             "{ Value(&'a T), Array([T; N]) }"),
      "impl<'a, T: Clone, const N: usize> Wrapper<'a, T, N> where T: Default {" +
          predicate("is_value", "Wrapper::Value") + predicate("is_array", "Wrapper::Array") + "}"));
}

TEST(EnumIs, RejectsStructsAndUnions) {
  for (const char* input : {"struct S { a: u8 }", "union U { a: u8 }"}) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { enum_is_inner(testing::parse(input, map)); }, map),
              "0:0: This macro only supports enums.")
        << input;
  }
}

}  // namespace
}  // namespace vexil::macros
