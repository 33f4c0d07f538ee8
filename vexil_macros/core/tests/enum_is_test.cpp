/*
 * Pins down the EnumIs expansion, which gives an enum one predicate per variant that is not
 * disabled. Fixtures cover the generated code, and the last test feeds short inputs to the
 * generator and compares the diagnostics as text. Positions there are line:column from 1, while
 * 0:0 marks an error tied to no place in the input.
 */
#include "macros/enum_is.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

TEST(EnumIs, OnePredicatePerVariantWhateverItsShape) {
  EXPECT_TRUE(testing::expands_as_file(enum_is_inner, "enum_is/every_shape"));
}

TEST(EnumIs, WhichVariantsGetAPredicateAndItsName) {
  for (const char* file : {"enum_is/names_from_snakify", "enum_is/disabled_variant",
                           "enum_is/one_variant", "enum_is/enum_attributes_unread",
                           "enum_is/raw_names", "enum_is/empty", "enum_is/only_disabled"}) {
    EXPECT_TRUE(testing::expands_as_file(enum_is_inner, file));
  }
}

TEST(EnumIs, ImplHeaderCarriesTheGenerics) {
  EXPECT_TRUE(testing::expands_as_file(enum_is_inner, "enum_is/generics"));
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
    // Parsing and expansion both run inside the lambda, so diagnostic_of sees a failure of either.
    // It needs the same map to turn a span into a position, as in 3:11 for `to_sting`: third line,
    // after two spaces and `#[vexil(`.
    EXPECT_EQ(testing::diagnostic_of([&] { enum_is_inner(testing::parse(c.input, map)); }, map),
              c.expected)
        << c.input;
  }
}

}  // namespace
}  // namespace vexil::macros
