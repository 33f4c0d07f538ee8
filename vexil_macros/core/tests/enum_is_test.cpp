#include "macros/enum_is.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::ExpansionCase;

using testing::expand;
using testing::tokens_eq;

// One predicate as the derive writes it; `path` is `Name::Variant` as
// printed.
String predicate(const String& method, const String& path) {
  return "#[must_use] #[inline] #[doc = \"Returns [true] if the enum is [" + path +
         "] otherwise [false]\"] pub const fn " + method +
         "(&self) -> ::core::primitive::bool { match self { &" + path +
         " { .. } => true, _ => false } }";
}

TEST(EnumIs, OnePredicatePerVariantWhateverItsShape) {
  EXPECT_TRUE(
      tokens_eq(expand(enum_is_inner, "enum Color { Red, Green { range: usize }, Blue(usize) }"),
                R"(impl Color {
            #[must_use]
            #[inline]
            #[doc = "Returns [true] if the enum is [Color::Red] otherwise [false]"]
            pub const fn is_red(&self) -> ::core::primitive::bool {
                match self { &Color::Red { .. } => true, _ => false }
            }
            #[must_use]
            #[inline]
            #[doc = "Returns [true] if the enum is [Color::Green] otherwise [false]"]
            pub const fn is_green(&self) -> ::core::primitive::bool {
                match self { &Color::Green { .. } => true, _ => false }
            }
            #[must_use]
            #[inline]
            #[doc = "Returns [true] if the enum is [Color::Blue] otherwise [false]"]
            pub const fn is_blue(&self) -> ::core::primitive::bool {
                match self { &Color::Blue { .. } => true, _ => false }
            }
        })"));
}

TEST(EnumIs, WhichVariantsGetAPredicateAndItsName) {
  const ExpansionCase<> cases[] = {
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
      // The enum's own attributes are never read.
      {.input = R"(#[vexil(colour = "red")] enum E { #[vexil(disabled)] B, D })",
       .expected = "impl E {" + predicate("is_d", "E::D") + "}"},
      // A raw identifier is printed with its `r#`, which snakify splits off.
      {.input = "enum r#enum { r#type }",
       .expected = "impl r#enum {" + predicate("is_r_type", "r#enum::r#type") + "}"},
      {.input = "enum Empty {}", .expected = "impl Empty {}"},
      {.input = "enum Off { #[vexil(disabled)] A }", .expected = "impl Off {}"},
  };
  for (const ExpansionCase<>& c : cases) {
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

TEST(EnumIs, Diagnostics) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {.input = "struct S { a: u8 }", .expected = "0:0: This macro only supports enums."},
      {.input = "union U { a: u8 }", .expected = "0:0: This macro only supports enums."},
      // A variant's malformed or repeated attribute is reported, not taken
      // as a reason to leave its predicate out.
      {.input = "enum E {\n  A,\n  #[vexil(to_sting = \"x\")] B }",
       .expected = "3:11: expected one of: `message`, `detailed_message`, `serialize`, "
                   "`to_string`, `disabled`, `default`, `default_with`, "
                   "`ascii_case_insensitive`, `props` (did you mean `to_string`?)"},
      {.input = "enum E {\n  #[vexil(disabled, disabled)] A }",
       .expected = "2:21: Found multiple occurrences of vexil(disabled)\n2:11: first one here"},
  };
  for (const Case& c : cases) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { enum_is_inner(testing::parse(c.input, map)); }, map),
              c.expected)
        << c.input;
  }
}

}  // namespace
}  // namespace vexil::macros
