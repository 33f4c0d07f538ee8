#include "macros/strings/to_string.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

TEST(ToString, ArmsReturnNamesVerbatim) {
  EXPECT_TRUE(tokens_eq(
      expand(to_string_inner, R"(
        #[vexil(serialize_all = "kebab-case", prefix = "x-")]
        enum E<T> {
            #[vexil(serialize = "redred")] Red,
            #[vexil(to_string = "purple with {sat} saturation")] Purple { sat: usize },
            PlainTuple(T),
            #[vexil(default)] Other(String),
            #[vexil(disabled)] Gone,
        })"),
      R"(#[allow(clippy::use_self)]
         impl<T> ::std::string::ToString for E<T> {
             fn to_string(&self) -> ::std::string::String {
                 match *self {
                     E::Red => ::std::string::String::from("x-redred"),
                     E::Purple {..} => ::std::string::String::from("x-purple with {sat} saturation"),
                     E::PlainTuple(..) => ::std::string::String::from("x-plain-tuple"),
                     E::Other(ref s) => ::std::string::String::from(s),
                     _ => panic!("to_string() called on disabled variant.")
                 }
             }
         })"));
  EXPECT_TRUE(tokens_eq(expand(to_string_inner, "enum E {}"),
                        R"(#[allow(clippy::use_self)]
         impl ::std::string::ToString for E {
             fn to_string(&self) -> ::std::string::String { match *self {} }
         })"));
}

TEST(ToString, DefaultVariantMustBeANewtype) {
  for (const char* input : {"enum E {\n #[vexil(default)] A(String, u8) }",
                            "enum E {\n #[vexil(default)] A }"}) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { to_string_inner(testing::parse(input, map)); }, map),
              "2:2: Default only works on newtype structs with a single String field")
        << input;
  }
}

}  // namespace
}  // namespace vexil::macros
