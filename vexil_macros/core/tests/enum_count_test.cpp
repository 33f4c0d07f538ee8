/*
 * Pins down the EnumCount expansion. Larger cases are named fixtures that expands_as_file expands
 * and checks, items that are not enums must turn into a compile_error! item, and attribute
 * mistakes are compared as text with their line and column.
 */
#include "macros/enum_count.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

TEST(EnumCount, CountsTheVariantsNotDisabled) {
  for (const char* file : {"enum_count/empty", "enum_count/week", "enum_count/disabled_variant",
                           "enum_count/all_disabled", "enum_count/where_clause",
                           "enum_count/parameter_defaults", "enum_count/crate_path"}) {
    EXPECT_TRUE(testing::expands_as_file(enum_count_inner, file));
  }
  for (const char* input : {"struct S;", "union U { a: u8 }"}) {
    EXPECT_TRUE(tokens_eq(expand(enum_count_inner, input),
                          R"(::core::compile_error! { "This macro only supports enums." })"))
        << input;
  }
}

TEST(EnumCount, EveryAttributeMistakeIsReportedInSourceOrder) {
  syntax::SourceMap map;
  // Lines and columns count from 1, so `word` stands at 1:9. A repeated key takes two lines, the
  // repeat (column 46) before the first use (column 36), and the mistake on C still follows.
  EXPECT_EQ(
      testing::diagnostic_of(
          [&] {
            enum_count_inner(testing::parse(
                R"(#[vexil(word)] enum E { A, #[vexil(disabled, disabled)] B, #[vexil(x)] C })",
                map));
          },
          map),
      "1:9: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, `use_phf`, "
      "`prefix`\n1:46: Found multiple occurrences of vexil(disabled)\n1:36: first one here\n"
      "1:68: expected one of: `message`, `detailed_message`, `serialize`, `to_string`, "
      "`disabled`, `default`, `default_with`, `ascii_case_insensitive`, `props`");
  // The map has already served the parse above, yet the position is 1:9 again: it counts from the
  // start of each parsed text.
  EXPECT_EQ(
      testing::diagnostic_of(
          [&] { enum_count_inner(testing::parse(R"(#[vexil(word)] enum E { A })", map)); }, map),
      "1:9: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, "
      "`use_phf`, `prefix`");
}

}  // namespace
}  // namespace vexil::macros
