/*
 * Compares the output of two generators that list an enum's variants, one by name and one by
 * value, with expansion files, empty enums included.
 */
#include "macros/enum_variant_array.h"
#include "macros/enum_variant_names.h"
#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

TEST(VariantNames, ListsPreferredNamesOfEveryVariant) {
  for (const char* file : {"variant_names/preferred_names", "variant_names/crate_path_and_prefix",
                           "variant_names/empty"}) {
    EXPECT_TRUE(testing::expands_as_file(enum_variant_names_inner, file));
  }
}

TEST(VariantArray, ListsUnitVariantsAndRejectsData) {
  for (const char* file : {"variant_array/unit_variants", "variant_array/empty"}) {
    EXPECT_TRUE(testing::expands_as_file(static_variants_array_inner, file));
  }
  // expand catches the Diagnostic and returns it rendered as tokens, so the refusal is compared as
  // a `compile_error!` call, without a position. Two variants carry data, yet one error comes out.
  EXPECT_TRUE(tokens_eq(
      expand(static_variants_array_inner, "enum Op { Add, Push(u32), Pop { n: u8 } }"),
      R"(::core::compile_error! { "This macro only supports enums of strictly unit variants. Consider using it in conjunction with [`EnumDiscriminants`]" })"));
}

}  // namespace
}  // namespace vexil::macros
