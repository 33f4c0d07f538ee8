#include "macros/enum_properties.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::find_literal;
using testing::tokens_eq;

String property_impl(const String& body,
                     const String& header = "impl ::vexil::EnumProperty for E") {
  return header + R"( {
      fn get_str(&self, __vexil_prop: &::core::primitive::str) -> ::core::option::Option<&'static ::core::primitive::str> { )" +
         body + R"( }
  })";
}

TEST(EnumProperty, OneKeyMatchPerVariant) {
  EXPECT_TRUE(tokens_eq(expand(enum_properties_inner, R"(
        enum Color {
            #[vexil(props(Red = "255", Blue = "0", Green = "0"))]
            Red,
            // Pairs of several items in the order written; of a repeated
            // key the first answers, and a raw key is named without `r#`.
            #[vexil(props(r#type = "t", k = "1"), props(k = "2",))]
            Named { a: u8 },
            Tuple(u8, u8),
        })"),
                        property_impl(R"(match self {
                            &Color::Red => { match __vexil_prop {
                                "Red" => ::core::option::Option::Some("255"),
                                "Blue" => ::core::option::Option::Some("0"),
                                "Green" => ::core::option::Option::Some("0"),
                                _ => ::core::option::Option::None
                            } },
                            &Color::Named {..} => { match __vexil_prop {
                                "type" => ::core::option::Option::Some("t"),
                                "k" => ::core::option::Option::Some("1"),
                                _ => ::core::option::Option::None
                            } },
                            &Color::Tuple(..) => { match __vexil_prop {
                                _ => ::core::option::Option::None
                            } }
                        })",
                                      "impl ::vexil::EnumProperty for Color")));
}

TEST(EnumProperty, DisabledVariantsFallToTheWildcard) {
  EXPECT_TRUE(tokens_eq(expand(enum_properties_inner, R"(
        enum E {
            #[vexil(disabled, props(k = "ignored"))] Gone,
            #[vexil(props(k = "v"))] A,
        })"),
                        property_impl(R"(match self {
                            &E::A => { match __vexil_prop {
                                "k" => ::core::option::Option::Some("v"),
                                _ => ::core::option::Option::None
                            } },
                            _ => ::core::option::Option::None
                        })")));
  EXPECT_TRUE(tokens_eq(expand(enum_properties_inner, "enum E { #[vexil(disabled)] Gone }"),
                        property_impl("match self { _ => ::core::option::Option::None }")));
}

TEST(EnumProperty, RawStringValuesStayRaw) {
  // The token comparison reads string values, so the raw form is checked on
  // the literal itself.
  const syntax::TokenStream out =
      expand(enum_properties_inner, R"##(enum E { #[vexil(props(k = r#"a "q""#))] A })##");
  EXPECT_EQ(find_literal(out, "r"), R"##(r#"a "q""#)##");
}

TEST(EnumProperty, EmptyEnumMatchesTheValue) {
  EXPECT_TRUE(
      tokens_eq(expand(enum_properties_inner, "enum E {}"), property_impl("match *self {}")));
}

TEST(EnumProperty, GenericsAndCratePath) {
  EXPECT_TRUE(tokens_eq(expand(enum_properties_inner, R"(
        #[vexil(crate = "my_lib::reexport")]
        enum E<'a, T: Clone + 'a> where T: Default { A(&'a T) })"),
                        property_impl(R"(match self {
                            &E::A(..) => { match __vexil_prop { _ => ::core::option::Option::None } }
                        })",
                                      "impl<'a, T: Clone + 'a> my_lib::reexport::EnumProperty "
                                      "for E<'a, T> where T: Default")));
}

TEST(EnumProperty, Diagnostics) {
  EXPECT_TRUE(tokens_eq(expand(enum_properties_inner, "union U { a: u8 }"),
                        R"(::core::compile_error! { "This macro only supports enums." })"));

  syntax::SourceMap map;
  const auto diagnostic = [&](const char* source) {
    return testing::diagnostic_of([&] { enum_properties_inner(testing::parse(source, map)); }, map);
  };
  EXPECT_EQ(diagnostic("enum E {\n #[vexil(props(k = 1))] A,\n #[vexil(x)] B }"),
            "2:20: expected string literal\n3:10: expected one of: `message`, "
            "`detailed_message`, `serialize`, `to_string`, `disabled`, `default`, "
            "`default_with`, `ascii_case_insensitive`, `props`");
  EXPECT_EQ(diagnostic("#[vexil(prefix = \"a\", prefix = \"b\")]\nenum E { #[vexil(x)] A }"),
            "1:23: Found multiple occurrences of vexil(prefix)\n1:9: first one here"
            "\n2:18: expected one of: `message`, `detailed_message`, `serialize`, `to_string`, "
            "`disabled`, `default`, `default_with`, `ascii_case_insensitive`, `props`");
}

}  // namespace
}  // namespace vexil::macros
