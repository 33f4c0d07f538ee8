#include "macros/strings/to_string.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

TEST(ToString, ArmsReturnNamesVerbatim) {
  EXPECT_TRUE(tokens_eq(expand(to_string_inner, R"(
        #[vexil(serialize_all = "kebab-case", prefix = "x-")]
        enum E<T> {
            #[vexil(serialize = "redred")] Red,
            #[vexil(to_string = "purple with {sat} saturation")] Purple { sat: usize },
            PlainTuple(T),
            #[vexil(default)] Other(String),
            #[vexil(disabled)] Gone,
        })"),
                        R"(#[allow(clippy::use_self, clippy::to_string_trait_impl)]
         #[automatically_derived] impl<T> ::vexil::__private::ToString for E<T> {
             fn to_string(&self) -> ::vexil::__private::String {
                 let __vexil_text: &::core::primitive::str = match *self {
                     E::Red => "x-redred",
                     E::Purple {..} => "x-purple with {sat} saturation",
                     E::PlainTuple(..) => "x-plain-tuple",
                     E::Other(ref __vexil_value) =>
                         return ::core::convert::From::from(__vexil_value),
                     _ => ::core::panic!("to_string() called on disabled variant.")
                 };
                 <::vexil::__private::String as ::core::convert::From<&::core::primitive::str>>::from(__vexil_text)
             }
         })"));
  // With no text to pick, each arm is the result.
  EXPECT_TRUE(tokens_eq(expand(to_string_inner, "enum E { #[vexil(default)] A(String) }"),
                        R"(#[allow(clippy::use_self, clippy::to_string_trait_impl)]
         #[automatically_derived] impl ::vexil::__private::ToString for E {
             fn to_string(&self) -> ::vexil::__private::String {
                 match *self { E::A(ref __vexil_value) => ::core::convert::From::from(__vexil_value) }
             }
         })"));
  EXPECT_TRUE(tokens_eq(expand(to_string_inner, "enum E {}"),
                        R"(#[allow(clippy::use_self, clippy::to_string_trait_impl)]
         #[automatically_derived] impl ::vexil::__private::ToString for E {
             fn to_string(&self) -> ::vexil::__private::String { match *self {} }
         })"));
}

TEST(ToString, DefaultVariantMustBeANewtype) {
  for (const char* input :
       {"enum E {\n #[vexil(default)] A(String, u8) }", "enum E {\n #[vexil(default)] A }"}) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { to_string_inner(testing::parse(input, map)); }, map),
              "2:2: Default only works on newtype structs with a single String field")
        << input;
  }
}

}  // namespace
}  // namespace vexil::macros
