#include "macros/enum_count.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::ExpansionCase;

using testing::expand;
using testing::tokens_eq;

TEST(EnumCount, CountsTheVariantsNotDisabled) {
  const ExpansionCase<> cases[] = {
      {.input = "enum Empty {}",
       .expected =
           "impl ::vexil::EnumCount for Empty { const COUNT: ::core::primitive::usize = 0usize; }"},
      {.input = "enum Week { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday }",
       .expected =
           "impl ::vexil::EnumCount for Week { const COUNT: ::core::primitive::usize = 7usize; }"},
      {.input = "enum Week { #[vexil(disabled)] Sunday, Monday, Tuesday, Wednesday, Thursday, "
                "Friday, Saturday }",
       .expected =
           "impl ::vexil::EnumCount for Week { const COUNT: ::core::primitive::usize = 6usize; }"},
      {.input = "enum Off { #[vexil(disabled)] A, #[vexil(disabled)] B(u8) }",
       .expected =
           "impl ::vexil::EnumCount for Off { const COUNT: ::core::primitive::usize = 0usize; }"},
      {.input = "enum E<T> where T: Clone { A(T), B { x: T }, C }",
       .expected = "impl<T> ::vexil::EnumCount for E<T> where T: Clone { const COUNT: "
                   "::core::primitive::usize = "
                   "3usize; }"},
      {.input = "pub(crate) enum L<'a, T: 'a + ?Sized = str, const N: usize = 2> { A(&'a T), B }",
       .expected = "impl<'a, T: 'a + ?Sized, const N: usize> ::vexil::EnumCount for L<'a, T, N> "
                   "{ const COUNT: ::core::primitive::usize = 2usize; }"},
      {.input = R"(#[vexil(crate = "my_lib::reexport")] enum C { A })",
       .expected = "impl my_lib::reexport::EnumCount for C { const COUNT: ::core::primitive::usize "
                   "= 1usize; }"},
      {.input = "struct S;",
       .expected = R"(::core::compile_error! { "This macro only supports enums." })"},
      {.input = "union U { a: u8 }",
       .expected = R"(::core::compile_error! { "This macro only supports enums." })"},
  };
  for (const ExpansionCase<>& c : cases) {
    EXPECT_TRUE(tokens_eq(expand(enum_count_inner, c.input), c.expected)) << c.input;
  }
}

TEST(EnumCount, EveryAttributeMistakeIsReportedInSourceOrder) {
  syntax::SourceMap map;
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
  EXPECT_EQ(
      testing::diagnostic_of(
          [&] { enum_count_inner(testing::parse(R"(#[vexil(word)] enum E { A })", map)); }, map),
      "1:9: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, "
      "`use_phf`, `prefix`");
}

}  // namespace
}  // namespace vexil::macros
