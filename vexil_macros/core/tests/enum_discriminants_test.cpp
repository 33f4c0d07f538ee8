#include "macros/enum_discriminants.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

// The two conversions into `disc` from a non-generic enum `name`, both
// matching with `arms`.
String conversions(const String& name, const String& disc, const String& arms) {
  return "#[automatically_derived] impl ::core::convert::From<" + name + "> for " + disc + " {" +
         "  fn from(__vexil_val: " + name + ") -> " + disc + " { match __vexil_val { " + arms +
         " } } }" + "#[automatically_derived] impl<'a> ::core::convert::From<&'a " + name +
         "> for " + disc + " {" + "  fn from(__vexil_val: &'a " + name + ") -> " + disc +
         " { match __vexil_val { " + arms + " } } }";
}

// A string object rather than a literal, so that `kDoc + "..."` builds a
// new string (g++ 12 at -O2 misjudges the bounds when a temporary is
// appended to).
const String kDoc = R"(#[doc = r" Auto-generated discriminant enum variants"])";

TEST(EnumDiscriminants, CompanionEnumAndConversions) {
  for (const char* file : {"enum_discriminants/companion_and_conversions",
                           "enum_discriminants/variant_settings_unread", "enum_discriminants/empty",
                           "enum_discriminants/raw_name"}) {
    EXPECT_TRUE(testing::expands_as_file(enum_discriminants_inner, file));
  }
}

// An enum written by a `macro_rules!`: the companion's discriminants are
// one operand each as in the enum (`$( ... )` is a fragment's invisible
// group), and its repr holds the hint, not the group.
TEST(EnumDiscriminants, MacroWrittenDiscriminantsAndRepr) {
  EXPECT_TRUE(tokens_eq(
      testing::expand_from_macro(
          enum_discriminants_inner,
          "#[repr(C, $(u8))] enum E { A = 2 * $(1 + 1), B, D = $(1 + 1) + $(1 + 1) * 2 }"),
      kDoc + R"(
          #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
          #[repr(u8)]
          enum EDiscriminants { A = 2 * (1 + 1), B, D = (1 + 1) + (1 + 1) * 2 })" +
          conversions("E", "EDiscriminants",
                      "E::A => EDiscriminants::A, E::B => EDiscriminants::B, "
                      "E::D => EDiscriminants::D")));
}

TEST(EnumDiscriminants, EnumLevelSettings) {
  for (const char* file :
       {"enum_discriminants/enum_level_settings", "enum_discriminants/last_repr_and_discriminants",
        "enum_discriminants/repr_c_with_integer", "enum_discriminants/repr_hints_kept",
        "enum_discriminants/repr_c"}) {
    EXPECT_TRUE(testing::expands_as_file(enum_discriminants_inner, file));
  }
}

// A `vexil` attribute written directly on a variant is dropped, while one wrapped in
// `vexil_discriminants` reaches the companion, so the two enums can have different texts. Names
// are matched as plain identifiers: `::doc`, with its leading separator, does not count as `doc`.
// The wrapped tokens are moved as one piece, so `serde(rename = "b"), other` ends up inside a
// single pair of brackets and is not split at the comma.
TEST(EnumDiscriminants, VariantAttributesPassedThrough) {
  // Kept in source order: doc, cfg, allow, deny as written, vexil_discriminants
  // unwrapped from any delimiter; everything else dropped.
  EXPECT_TRUE(
      tokens_eq(expand(enum_discriminants_inner, R"(
      enum E {
          /// text
          #[allow(dead_code)]
          #[vexil(serialize = "x")]
          #[vexil_discriminants(vexil(serialize = "y"))]
          A,
          #[cfg(feature = "b")] #[deny(unused)] #[rustfmt::skip] #[::doc = "no"] #[serde(skip)]
          #[vexil_discriminants[serde(rename = "b"), other]]
          B(u8),
      })"),
                kDoc + R"(
      #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
      enum EDiscriminants {
          #[doc = r" text"] #[allow(dead_code)] #[vexil(serialize = "y")] A,
          #[cfg(feature = "b")] #[deny(unused)] #[serde(rename = "b"), other] B
      })" +
                    conversions("E", "EDiscriminants",
                                "E::A => EDiscriminants::A, E::B(..) => EDiscriminants::B")));
}

TEST(EnumDiscriminants, GenericsOfTheConversions) {
  EXPECT_TRUE(testing::expands_as_file(enum_discriminants_inner, "enum_discriminants/generics"));
}

// `diagnostic` is the complete text of the error: each message has its line and column in front,
// and a second message follows after a line break.
struct DiagnosticCase {
  const char* input;
  const char* diagnostic;
};

TEST(EnumDiscriminants, Diagnostics) {
  const DiagnosticCase cases[] = {
      {.input = "enum E { A,\n  #[vexil_discriminants] B }",
       .diagnostic =
           "2:5: expected attribute arguments in parentheses: `vexil_discriminants(...)`"},
      {.input = "enum E { A,\n  #[vexil_discriminants = \"x\"] B }",
       .diagnostic = "2:25: expected `(`"},
      {.input = "enum E { A,\n  #[doc = \"x\"] #[vexil_discriminants()] B }",
       .diagnostic = "2:37: expected a pass-through attribute, e.g. "
                     "#[vexil_discriminants(serde(rename = \"var0\"))]"},
      // The first failure ends the derive: variants in order, attributes in
      // order within a variant.
      {.input = "enum E { #[vexil_discriminants{}] #[vexil_discriminants] A,\n"
                "  #[vexil_discriminants] B }",
       .diagnostic = "1:31: expected a pass-through attribute, e.g. "
                     "#[vexil_discriminants(serde(rename = \"var0\"))]"},
      // Enum-level properties are checked before any variant...
      {.input = "#[vexil_discriminants(name(A), name(B))] enum E { #[vexil_discriminants] A }",
       .diagnostic = "1:32: Found multiple occurrences of vexil(name)\n1:23: first one here"},
      {.input = "#[vexil(case = \"x\")] enum E { A }",
       .diagnostic = "1:9: expected one of: `serialize_all`, `crate`, "
                     "`ascii_case_insensitive`, `use_phf`, `prefix`"},
      // ...and the shape before the properties.
      {.input = "#[vexil_discriminants(name(A), name(B))] struct S;",
       .diagnostic = "0:0: This macro only supports enums."},
  };
  for (const DiagnosticCase& c : cases) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of(
                  [&] { enum_discriminants_inner(testing::parse(c.input, map)); }, map),
              c.diagnostic)
        << c.input;
  }
}

}  // namespace
}  // namespace vexil::macros
