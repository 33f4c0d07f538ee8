/*
 * Checks to_string_inner in two ways: its output against expansion files, and the Diagnostic it
 * throws for a misplaced default.
 */
#include "macros/strings/to_string.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

TEST(ToString, ArmsReturnNamesVerbatim) {
  for (const char* file :
       {"to_string/arms_by_shape", "to_string/default_variant_only", "to_string/empty"}) {
    EXPECT_TRUE(testing::expands_as_file(to_string_inner, file));
  }
}

TEST(ToString, DefaultVariantMustBeANewtype) {
  for (const char* input :
       {"enum E {\n #[vexil(default)] A(String, u8) }", "enum E {\n #[vexil(default)] A }"}) {
    syntax::SourceMap map;
    // Lines and columns count from 1, so 2:2 is the attribute's `#`, not the variant's name.
    EXPECT_EQ(testing::diagnostic_of([&] { to_string_inner(testing::parse(input, map)); }, map),
              "2:2: Default only works on newtype structs with a single String field")
        << input;
  }
}

}  // namespace
}  // namespace vexil::macros
