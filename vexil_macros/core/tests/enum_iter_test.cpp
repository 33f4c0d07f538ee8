/*
 * Pins down the EnumIter expansion through fixtures, and its refusals through a table of short
 * inputs. The table also fixes the order of the checks: the enum's attributes, then lifetimes,
 * then whether the item is an enum at all. An input with two faults shows which check runs first,
 * so moving a check in the generator changes the expected text here.
 */
#include "macros/enum_iter.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

TEST(EnumIter, ColorWithEveryShape) {
  EXPECT_TRUE(testing::expands_as_file(enum_iter_inner, "enum_iter/every_shape"));
}

TEST(EnumIter, ArmsGenericsAndPaths) {
  for (const char* file :
       {"enum_iter/disabled_variant", "enum_iter/empty", "enum_iter/only_disabled",
        "enum_iter/field_lists", "enum_iter/generics", "enum_iter/parameter_defaults",
        "enum_iter/unsized_parameter_and_self", "enum_iter/crate_path"}) {
    EXPECT_TRUE(testing::expands_as_file(enum_iter_inner, file));
  }
}

TEST(EnumIter, RawEnumNameStaysRawInCodeAndPlainInText) {
  EXPECT_TRUE(testing::expands_as_file(enum_iter_inner, "enum_iter/raw_name"));
}

TEST(EnumIter, Diagnostics) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // A failed check on the item as a whole gives a single message, but mistakes on variants add up:
  // in the last case the repeat on B (3:21, first use at 3:11) does not hide the unknown key on C
  // (4:11).
  const Case cases[] = {
      {.input = "enum Ref<'a> { A(&'a str) }",
       .expected = "0:0: This macro doesn't support enums with lifetimes. The resulting enums "
                   "would be unbounded."},
      // The lifetime is checked before the item's kind.
      {.input = "struct S<'a>(&'a u8);",
       .expected = "0:0: This macro doesn't support enums with lifetimes. The resulting enums "
                   "would be unbounded."},
      {.input = "struct S { x: u8 }", .expected = "0:0: This macro only supports enums."},
      {.input = "union U { a: u8 }", .expected = "0:0: This macro only supports enums."},
      // The enum's attributes come first of all.
      {.input = "#[vexil(word)] enum Ref<'a> { A(&'a str) }",
       .expected = "1:9: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, "
                   "`use_phf`, `prefix`"},
      {.input = "enum E {\n  A,\n  #[vexil(disabled, disabled)] B,\n  #[vexil(nope)] C }",
       .expected = "3:21: Found multiple occurrences of vexil(disabled)\n3:11: first one here\n"
                   "4:11: expected one of: `message`, `detailed_message`, `serialize`, "
                   "`to_string`, `disabled`, `default`, `default_with`, "
                   "`ascii_case_insensitive`, `props`"},
  };
  for (const Case& c : cases) {
    // A fresh map for each case keeps the positions of one input apart from those of the next.
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { enum_iter_inner(testing::parse(c.input, map)); }, map),
              c.expected)
        << c.input;
  }
}

}  // namespace
}  // namespace vexil::macros
