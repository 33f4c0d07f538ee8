/*
 * Pins down the EnumProperty expansion, which looks up the `props` keys of a variant. Fixtures
 * cover the generated matches, the generics and the crate path. The rest is checked in place: the
 * source form of raw string values, and the diagnostics with their positions.
 */
#include "macros/enum_properties.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::find_literal;
using testing::tokens_eq;

TEST(EnumProperty, OneKeyMatchPerVariant) {
  EXPECT_TRUE(
      testing::expands_as_file(enum_properties_inner, "enum_property/one_key_match_per_variant"));
}

TEST(EnumProperty, DisabledVariantsFallToTheWildcard) {
  for (const char* file : {"enum_property/disabled_variant", "enum_property/only_disabled"}) {
    EXPECT_TRUE(testing::expands_as_file(enum_properties_inner, file));
  }
}

TEST(EnumProperty, RawStringValuesStayRaw) {
  // The token comparison reads string values, so the raw form is checked on
  // the literal itself.
  const syntax::TokenStream out =
      expand(enum_properties_inner, R"##(enum E { #[vexil(props(k = r#"a "q""#))] A })##");
  // The literal is found by its leading `r`, and the hashes must come back too: without them the
  // quotes inside the value would end the string early.
  EXPECT_EQ(find_literal(out, "r"), R"##(r#"a "q""#)##");
}

// An enum without variants needs a match on the value itself, since Rust does not take a match
// without arms on a reference as exhaustive.
TEST(EnumProperty, EmptyEnumMatchesTheValue) {
  EXPECT_TRUE(testing::expands_as_file(enum_properties_inner, "enum_property/empty"));
}

TEST(EnumProperty, GenericsAndCratePath) {
  EXPECT_TRUE(
      testing::expands_as_file(enum_properties_inner, "enum_property/generics_and_crate_path"));
}

TEST(EnumProperty, Diagnostics) {
  EXPECT_TRUE(tokens_eq(expand(enum_properties_inner, "union U { a: u8 }"),
                        R"(::core::compile_error! { "This macro only supports enums." })"));

  syntax::SourceMap map;
  const auto diagnostic = [&](const char* source) {
    return testing::diagnostic_of([&] { enum_properties_inner(testing::parse(source, map)); }, map);
  };
  // The position is that of the faulty value, the `1` at column 20, and not of its key at column
  // 16. The mistake on A does not keep the one on B from being reported.
  EXPECT_EQ(diagnostic("enum E {\n #[vexil(props(k = 1))] A,\n #[vexil(x)] B }"),
            "2:20: expected string literal\n3:10: expected one of: `message`, "
            "`detailed_message`, `serialize`, `to_string`, `disabled`, `default`, "
            "`default_with`, `ascii_case_insensitive`, `props`");
  // Mistakes on the enum do not stop the reading of its variants: the repeated `prefix` (1:23,
  // first at 1:9) comes first, then the unknown key at 2:18.
  EXPECT_EQ(diagnostic("#[vexil(prefix = \"a\", prefix = \"b\")]\nenum E { #[vexil(x)] A }"),
            "1:23: Found multiple occurrences of vexil(prefix)\n1:9: first one here"
            "\n2:18: expected one of: `message`, `detailed_message`, `serialize`, `to_string`, "
            "`disabled`, `default`, `default_with`, `ascii_case_insensitive`, `props`");
}

}  // namespace
}  // namespace vexil::macros
