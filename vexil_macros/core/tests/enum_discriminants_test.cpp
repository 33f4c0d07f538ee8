#include "macros/enum_discriminants.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::ExpansionCase;

using testing::expand;
using testing::tokens_eq;

// The two conversions into `disc` from a non-generic enum `name`, both
// matching with `arms`.
String conversions(const String& name, const String& disc, const String& arms) {
  return "impl ::core::convert::From<" + name + "> for " + disc + " {" +
         "  fn from(__vexil_val: " + name + ") -> " + disc + " { match __vexil_val { " + arms +
         " } } }" + "impl<'a> ::core::convert::From<&'a " + name + "> for " + disc + " {" +
         "  fn from(__vexil_val: &'a " + name + ") -> " + disc + " { match __vexil_val { " + arms +
         " } } }";
}

// A string object rather than a literal, so that `kDoc + "..."` builds a
// new string (g++ 12 at -O2 misjudges the bounds when a temporary is
// appended to).
const String kDoc = R"(#[doc = r" Auto-generated discriminant enum variants"])";

TEST(EnumDiscriminants, CompanionEnumAndConversions) {
  const ExpansionCase<> cases[] = {
      {.input = "pub enum MyEnum { Variant0(NonDefault), Variant1 { a: NonDefault }, Unit }",
       .expected = kDoc + R"(
          #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
          pub enum MyEnumDiscriminants { Variant0, Variant1, Unit })" +
                   conversions("MyEnum", "MyEnumDiscriminants",
                               "MyEnum::Variant0(..) => MyEnumDiscriminants::Variant0, "
                               "MyEnum::Variant1 {..} => MyEnumDiscriminants::Variant1, "
                               "MyEnum::Unit => MyEnumDiscriminants::Unit")},
      // Variant-level vexil settings play no part: a disabled variant keeps
      // its place, a malformed attribute is dropped unread.
      {.input = "pub(crate) enum E { #[vexil(disabled)] A, #[vexil(no such thing)] B }",
       .expected = kDoc + R"(
          #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
          pub(crate) enum EDiscriminants { A, B })" +
                   conversions("E", "EDiscriminants",
                               "E::A => EDiscriminants::A, E::B => EDiscriminants::B")},
      // An empty enum is matched by value in both impls: matching a
      // reference with no arms does not compile.
      {.input = "enum Empty {}", .expected = kDoc + R"(
          #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
          enum EmptyDiscriminants {}
          impl ::core::convert::From<Empty> for EmptyDiscriminants {
              fn from(__vexil_val: Empty) -> EmptyDiscriminants { match __vexil_val {} }
          }
          impl<'a> ::core::convert::From<&'a Empty> for EmptyDiscriminants {
              fn from(__vexil_val: &'a Empty) -> EmptyDiscriminants {
                  match *__vexil_val {}
              }
          })"},
      // A raw name keeps its prefix: `r#typeDiscriminants` is the identifier
      // `typeDiscriminants`.
      {.input = "enum r#type { A }",
       .expected =
           kDoc + R"(
          #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
          enum r#typeDiscriminants { A })" +
           conversions("r#type", "r#typeDiscriminants", "r#type::A => r#typeDiscriminants::A")},
  };
  for (const ExpansionCase<>& c : cases) {
    EXPECT_TRUE(tokens_eq(expand(enum_discriminants_inner, c.input), c.expected)) << c.input;
  }
}

TEST(EnumDiscriminants, EnumLevelSettings) {
  const ExpansionCase<> cases[] = {
      {.input = R"(
          /// Not copied.
          #[vexil_discriminants(derive(EnumIter), name(MyVariants))]
          #[vexil_discriminants(derive(vexil::EnumString, Hash))]
          #[vexil_discriminants(vis(pub), serde(rename_all = "snake_case"), allow(dead_code))]
          enum E { A })",
       .expected = kDoc + R"(
          #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq, EnumIter, vexil::EnumString, Hash)]
          #[serde(rename_all = "snake_case")]
          #[allow(dead_code)]
          pub enum MyVariants { A })" +
                   conversions("E", "MyVariants", "E::A => MyVariants::A")},
      // Only the last repr is copied, before the pass-through attributes;
      // discriminant expressions are copied as written.
      {.input = R"(
          #[repr(C)] #[vexil_discriminants(cfg_attr(test, derive(Hash)))] #[repr(u8)]
          enum E { A = 1, B = 1 << 2, C(u8) = BASE + 1 })",
       .expected = kDoc + R"(
          #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
          #[repr(u8)]
          #[cfg_attr(test, derive(Hash))]
          enum EDiscriminants { A = 1, B = 1 << 2, C = BASE + 1 })" +
                   conversions("E", "EDiscriminants",
                               "E::A => EDiscriminants::A, E::B => EDiscriminants::B, "
                               "E::C(..) => EDiscriminants::C")},
      // The companion has no fields, where `C` beside an integer type is
      // refused: the integer type alone keeps the layout. Other hints stay.
      {.input = "#[repr(C, u8)] enum R { A(u8) = 1, B = 2 }",
       .expected = kDoc + R"(
          #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
          #[repr(u8)]
          enum RDiscriminants { A = 1, B = 2 })" +
                   conversions("R", "RDiscriminants",
                               "R::A(..) => RDiscriminants::A, R::B => RDiscriminants::B")},
      {.input = "#[repr(align(8), C, i16,)] enum R { A }",
       .expected = kDoc + R"(
          #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
          #[repr(align(8), i16)]
          enum RDiscriminants { A })" +
                   conversions("R", "RDiscriminants", "R::A => RDiscriminants::A")},
      {.input = "#[repr(C)] enum R { A }",
       .expected = kDoc + R"(
          #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
          #[repr(C)]
          enum RDiscriminants { A })" +
                   conversions("R", "RDiscriminants", "R::A => RDiscriminants::A")},
  };
  for (const ExpansionCase<>& c : cases) {
    EXPECT_TRUE(tokens_eq(expand(enum_discriminants_inner, c.input), c.expected)) << c.input;
  }
}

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
  // The companion has no generics; the reference impl adds its lifetime
  // after the enum's own.
  EXPECT_TRUE(tokens_eq(expand(enum_discriminants_inner,
                               "enum G<'a, T: 'a, const N: usize> where T: Copy { A(&'a T), B }"),
                        kDoc + R"(
      #[derive(::core::clone::Clone, ::core::marker::Copy, ::core::fmt::Debug,
          ::core::cmp::PartialEq, ::core::cmp::Eq,)]
      enum GDiscriminants { A, B }
      impl<'a, T: 'a, const N: usize> ::core::convert::From<G<'a, T, N> > for GDiscriminants
      where T: Copy {
          fn from(__vexil_val: G<'a, T, N>) -> GDiscriminants {
              match __vexil_val { G::A(..) => GDiscriminants::A, G::B => GDiscriminants::B }
          }
      }
      impl<'a, 'b, T: 'a, const N: usize>
          ::core::convert::From<&'b G<'a, T, N> > for GDiscriminants
      where T: Copy {
          fn from(__vexil_val: &'b G<'a, T, N>) -> GDiscriminants {
              match __vexil_val { G::A(..) => GDiscriminants::A, G::B => GDiscriminants::B }
          }
      })"));
}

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
