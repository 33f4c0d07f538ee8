#include "macros/enum_variant_array.h"
#include "macros/enum_variant_names.h"
#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

TEST(VariantNames, ListsPreferredNamesOfEveryVariant) {
  EXPECT_TRUE(tokens_eq(expand(enum_variant_names_inner, R"(
        #[vexil(serialize_all = "kebab-case")]
        enum Color {
            Red,
            #[vexil(serialize = "b", serialize = "blue")] Blue(u8),
            #[vexil(to_string = "Yellow!", disabled)] Yellow,
            RebeccaPurple { x: u8 },
        })"),
                        R"(#[automatically_derived] impl ::vexil::VariantNames for Color {
             const VARIANTS: &'static [&'static ::core::primitive::str] = &["red", "blue", "Yellow!", "rebecca-purple"];
         })"));
  EXPECT_TRUE(tokens_eq(
      expand(enum_variant_names_inner,
             R"(#[vexil(prefix = "p.", crate = "rt")] enum E<T: Copy> { A(T) })"),
      R"(#[automatically_derived] impl<T: Copy> rt::VariantNames for E<T> { const VARIANTS: &'static [&'static ::core::primitive::str] = &["p.A"]; })"));
  EXPECT_TRUE(tokens_eq(expand(enum_variant_names_inner, "enum E {}"),
                        "#[automatically_derived] impl ::vexil::VariantNames for E { const "
                        "VARIANTS: &'static [&'static "
                        "::core::primitive::str] = &[]; }"));
}

TEST(VariantArray, ListsUnitVariantsAndRejectsData) {
  EXPECT_TRUE(tokens_eq(expand(static_variants_array_inner,
                               "enum Op { Add, Sub, #[vexil(this is not checked)] Mul, Div }"),
                        R"(#[automatically_derived] impl ::vexil::VariantArray for Op {
             const VARIANTS: &'static [Self] = &[Op::Add, Op::Sub, Op::Mul, Op::Div];
         })"));
  EXPECT_TRUE(tokens_eq(
      expand(static_variants_array_inner, "enum Op { Add, Push(u32), Pop { n: u8 } }"),
      R"(::core::compile_error! { "This macro only supports enums of strictly unit variants. Consider using it in conjunction with [`EnumDiscriminants`]" })"));
  EXPECT_TRUE(tokens_eq(expand(static_variants_array_inner, "enum E {}"),
                        "#[automatically_derived] impl ::vexil::VariantArray for E { const "
                        "VARIANTS: &'static [Self] = &[]; }"));
}

}  // namespace
}  // namespace vexil::macros
