/*
 * Checks the EnumRepr and TryFrom impls that try_from_repr_inner writes for an enum, and the
 * errors it throws. Accepted enums go through expand or expand_from_macro, which also fail the
 * test on names the user's scope could change and on wrongly marked impls. Rejected ones are
 * parsed and handed straight to the generator, because expand would turn the Diagnostic into
 * tokens and lose its positions.
 */
#include "macros/try_from_repr.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

TEST(TryFromRepr, ConversionAndTheEnumsRepr) {
  // The disabled `Off` gets no match arm but keeps its constant, 7 + 1 = 8, so that a variant
  // after it would count on from the right value. Converting 8 therefore reaches the `_` arm and
  // gives Err.
  EXPECT_TRUE(
      tokens_eq(expand(try_from_repr_inner,
                       "#[repr(u8)] pub enum Level { Low = 1, High = 7, #[vexil(disabled)] Off }"),
                R"(
        #[automatically_derived]
        impl ::vexil::EnumRepr for Level {
            type Repr = ::core::primitive::u8;
            const NAME: &'static ::core::primitive::str = "Level";
        }
        #[allow(clippy::use_self)]
        #[automatically_derived]
        impl ::core::convert::TryFrom< ::core::primitive::u8> for Level {
            type Error = ::vexil::TryFromReprError<Level>;
            fn try_from(__vexil_discriminant: ::core::primitive::u8)
                -> ::core::result::Result<Level, ::vexil::TryFromReprError<Level>> {
                #[allow(non_upper_case_globals)]
                const __vexil_discriminant_0: ::core::primitive::u8 = 1;
                #[allow(non_upper_case_globals)]
                const __vexil_discriminant_1: ::core::primitive::u8 = 7;
                #[allow(non_upper_case_globals)]
                const __vexil_discriminant_2: ::core::primitive::u8 = __vexil_discriminant_1 + 1;
                match __vexil_discriminant {
                    __vexil_v if __vexil_v == __vexil_discriminant_0 =>
                        ::core::result::Result::Ok(Level::Low),
                    __vexil_v if __vexil_v == __vexil_discriminant_1 =>
                        ::core::result::Result::Ok(Level::High),
                    _ => ::core::result::Result::Err(
                        ::vexil::TryFromReprError::new(__vexil_discriminant)),
                }
            }
        }
      )"));
}

// Generics, lifetimes and the crate path; fields are built by a function
// whose name the compiler shows beside a field type without `Default`.
TEST(TryFromRepr, GenericEnumWithFields) {
  // With no `#[repr]` the type is usize and the constants run 0, 1, 2. NAME drops the `r#`, while
  // paths keep it, and `Self` in a field is written out as the full type. `Box` and the field's
  // `u8` may stay bare because they carry the input's spans, which the scope check skips. Keep
  // each `> >` as spaced here: tokens_eq tells it from `>>`.
  EXPECT_TRUE(tokens_eq(
      expand(
          try_from_repr_inner,
          R"(#[vexil(crate = "rt")] enum r#G<'a, T> where T: Copy { A(&'a T, u8), B { x: Box<Self> }, Empty() })"),
      R"(
        #[automatically_derived]
        impl<'a, T> rt::EnumRepr for r#G<'a, T> where T: Copy {
            type Repr = ::core::primitive::usize;
            const NAME: &'static ::core::primitive::str = "G";
        }
        #[allow(clippy::use_self)]
        #[automatically_derived]
        impl<'a, T> ::core::convert::TryFrom< ::core::primitive::usize> for r#G<'a, T>
            where T: Copy {
            type Error = rt::TryFromReprError<r#G<'a, T> >;
            fn try_from(__vexil_discriminant: ::core::primitive::usize)
                -> ::core::result::Result<r#G<'a, T>, rt::TryFromReprError<r#G<'a, T> >> {
                fn needs_default_or_disabled<T: ::core::default::Default>() -> T {
                    ::core::default::Default::default()
                }
                #[allow(non_upper_case_globals)]
                const __vexil_discriminant_0: ::core::primitive::usize = 0;
                #[allow(non_upper_case_globals)]
                const __vexil_discriminant_1: ::core::primitive::usize = __vexil_discriminant_0 + 1;
                #[allow(non_upper_case_globals)]
                const __vexil_discriminant_2: ::core::primitive::usize = __vexil_discriminant_1 + 1;
                match __vexil_discriminant {
                    __vexil_v if __vexil_v == __vexil_discriminant_0 =>
                        ::core::result::Result::Ok(r#G::A(
                            needs_default_or_disabled::<&'a T>(),
                            needs_default_or_disabled::<u8>())),
                    __vexil_v if __vexil_v == __vexil_discriminant_1 =>
                        ::core::result::Result::Ok(r#G::B {
                            x: needs_default_or_disabled::<Box<r#G<'a, T> > >() }),
                    __vexil_v if __vexil_v == __vexil_discriminant_2 =>
                        ::core::result::Result::Ok(r#G::Empty()),
                    _ => ::core::result::Result::Err(
                        rt::TryFromReprError::new(__vexil_discriminant)),
                }
            }
        }
      )"));
}

// `#[repr($r)]` and `$e:expr` discriminants written by a `macro_rules!`.
TEST(TryFromRepr, MacroWrittenEnum) {
  const String out = syntax::to_source(testing::expand_from_macro(
      try_from_repr_inner, "#[repr($(u8))] enum E { A = 2 * $(1 + 1), B }"));
  // The `u8` arrives wrapped in an invisible group and must still be found inside `repr(...)`; an
  // enum without a repr would give usize.
  EXPECT_NE(out.find("type Repr = ::core::primitive::u8;"), String::npos) << out;
  // The group must keep its grouping in the output: 2 * (1 + 1) is 4, but flattened to 2 * 1 + 1
  // it would be 3, and B, one more than A, would shift too.
  EXPECT_NE(out.find("= 2 * (1 + 1);"), String::npos) << out;
}

TEST(TryFromRepr, Diagnostics) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // Positions count from 1, so 0:0 is no place in the source. A repeated key gives two messages
  // joined by a newline, the repeat at column 23 first, then the earlier one at column 9. For `B =
  // -2`, column 7 is the minus sign.
  const Case cases[] = {
      {.input = "struct S { x: u8 }", .expected = "0:0: This macro only supports enums."},
      // It reads the enum's items, for the crate path.
      {.input = "#[repr(u8)]\n#[vexil(crate = \"rt\", crate = \"rt\")] enum E { A }",
       .expected = "2:23: Found multiple occurrences of vexil(Crate)\n2:9: first one here"},
      {.input = "enum E {\n  A = 1,\n  #[vexil(serialize = 3)] B }",
       .expected = "3:23: expected string literal"},
      {.input = "enum E {\n  A = 1,\n  B = -2 }",
       .expected = "3:7: `TryFromRepr` takes a `usize` unless the enum has an integer "
                   "`#[repr(...)]`: for a negative discriminant, add a signed one such as "
                   "`#[repr(i32)]`"},
  };
  for (const Case& c : cases) {
    // parse records the spans in this map and diagnostic_of looks them up in it, so both must be
    // given the same one.
    syntax::SourceMap map;
    EXPECT_EQ(
        testing::diagnostic_of([&] { try_from_repr_inner(testing::parse(c.input, map)); }, map),
        c.expected)
        << c.input;
  }
}

}  // namespace
}  // namespace vexil::macros
