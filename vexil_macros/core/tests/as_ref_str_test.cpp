/*
 * Checks the code generated by as_ref_str_inner and as_static_str_inner by expanding small enums
 * and comparing the tokens with named expectation files or with literal text. The two adapters fix
 * the StaticStrTrait argument, so each trait choice becomes a one-argument generator that the
 * shared test helpers can take.
 */
#include "macros/strings/as_ref_str.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

syntax::TokenStream into_static_str(const syntax::InputItem& item) {
  return as_static_str_inner(item, StaticStrTrait::From);
}

syntax::TokenStream as_static_ref(const syntax::InputItem& item) {
  return as_static_str_inner(item, StaticStrTrait::AsStaticRef);
}

TEST(AsRefStr, ArmsByShapeWithNamesVerbatim) {
  EXPECT_TRUE(testing::expands_as_file(as_ref_str_inner, "as_ref_str/arms_by_shape"));
}

TEST(AsRefStr, DisabledVariantsShareOneWildcardArmLast) {
  for (const char* file :
       {"as_ref_str/disabled_variants", "as_ref_str/only_disabled", "as_ref_str/empty"}) {
    EXPECT_TRUE(testing::expands_as_file(as_ref_str_inner, file));
  }
}

TEST(IntoStaticStr, AddsItsOwnLifetimeAfterTheEnumsLifetimes) {
  for (const char* file : {"into_static_str/lifetime_after_the_enums", "into_static_str/empty"}) {
    EXPECT_TRUE(testing::expands_as_file(into_static_str, file));
  }
  // The added lifetime is one the enum's own generics do not name.
  const String fresh = syntax::to_source(
      expand(into_static_str, "enum T<'a, 'b, '_derivative_vexil> { X(&'a u8, &'b u8) }"));
  // The enum already declares 'a, 'b and '_derivative_vexil, so the lifetime added for the
  // reference is 'c, placed after them and used in From<&'c T>.
  EXPECT_NE(fresh.find("'_derivative_vexil, 'c > ::core::convert::From <&'c T"), String::npos)
      << fresh;
}

TEST(AsStaticStr, ImplementsTheRuntimeTraitUnderTheCratePath) {
  EXPECT_TRUE(testing::expands_as_file(as_static_ref, "as_static_str/crate_path"));
}

TEST(AsRefStr, RejectsStructs) {
  // The braced list deduces a single element type, so the three generators must share one
  // signature.
  for (auto generator : {as_ref_str_inner, into_static_str, as_static_ref}) {
    EXPECT_TRUE(tokens_eq(expand(generator, "struct S { a: u8 }"),
                          R"(::core::compile_error! { "This macro only supports enums." })"));
  }
}

}  // namespace
}  // namespace vexil::macros
