/*
 * Pins down the EnumTryAs expansion, which gives tuple variants accessors to their fields.
 * Fixtures cover which variants get them, their names, types and generics. Two things are checked
 * in place: how the names of the field bindings grow with the number of fields, and the
 * diagnostics, where 0:0 stands for an error without a place in the input.
 */
#include "macros/enum_try_as.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;

TEST(EnumTryAs, ThreeAccessorsPerTupleVariant) {
  EXPECT_TRUE(
      testing::expands_as_file(enum_try_as_inner, "enum_try_as/three_accessors_per_tuple_variant"));
}

TEST(EnumTryAs, WhichVariantsGetAccessorsAndTheirTypes) {
  for (const char* file :
       {"enum_try_as/no_fields", "enum_try_as/field_types_as_written",
        "enum_try_as/names_from_snakify", "enum_try_as/which_variants", "enum_try_as/empty"}) {
    EXPECT_TRUE(testing::expands_as_file(enum_try_as_inner, file));
  }
}

TEST(EnumTryAs, ImplHeaderCarriesTheGenerics) {
  EXPECT_TRUE(testing::expands_as_file(enum_try_as_inner, "enum_try_as/generics"));
}

TEST(EnumTryAs, BindingsGrowLinearlyWithTheFields) {
  // Bindings are numbered from 0, so the last of 100 fields is `__vexil_99`. Names that gained a
  // letter per field would add up to 1 + 2 + ... + 100 = 5050 letters, growing with the square of
  // the field count.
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
  // A mistake on a variant that would get no accessors, such as `Unit`, must still surface, so the
  // attributes have to be read before a variant is skipped for its shape.
  for (const Case& c : cases) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { enum_try_as_inner(testing::parse(c.input, map)); }, map),
              c.expected)
        << c.input;
  }
}

}  // namespace
}  // namespace vexil::macros
