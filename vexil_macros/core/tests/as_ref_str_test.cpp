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

constexpr const char* kDisabledArm =
    R"(_ => ::core::panic!("AsRef::<str>::as_ref() or AsStaticRef::<str>::as_static() called on disabled variant.",))";

TEST(AsRefStr, ArmsByShapeWithNamesVerbatim) {
  EXPECT_TRUE(tokens_eq(expand(as_ref_str_inner, R"(
        #[vexil(prefix = "/")]
        enum Color {
            Red,
            Blue(usize),
            Green { range: usize },
            #[vexil(to_string = "saturation is {sat}")] Purple { sat: usize },
            #[vexil(serialize = "b", serialize = "yellow", default)] Yellow(String),
        })"),
                        R"(impl ::core::convert::AsRef<str> for Color {
             fn as_ref(&self) -> &str {
                 match *self {
                     Color::Red => "/Red",
                     Color::Blue(..) => "/Blue",
                     Color::Green {..} => "/Green",
                     Color::Purple {..} => "/saturation is {sat}",
                     Color::Yellow(..) => "/yellow"
                 }
             }
         })"));
}

TEST(AsRefStr, DisabledVariantsShareOneWildcardArmLast) {
  EXPECT_TRUE(tokens_eq(
      expand(as_ref_str_inner, "enum E { #[vexil(disabled)] A, B, #[vexil(disabled)] C }"),
      String(R"(impl ::core::convert::AsRef<str> for E {
             fn as_ref(&self) -> &str { match *self { E::B => "B", )") +
          kDisabledArm + " } } }"));
  EXPECT_TRUE(tokens_eq(expand(as_ref_str_inner, "enum E { #[vexil(disabled)] A }"),
                        String("impl ::core::convert::AsRef<str> for E { fn as_ref(&self) "
                               "-> &str { match *self { ") +
                            kDisabledArm + " } } }"));
  EXPECT_TRUE(tokens_eq(expand(as_ref_str_inner, "enum Never {}"),
                        "impl ::core::convert::AsRef<str> for Never { fn as_ref(&self) -> &str { "
                        "match *self {} } }"));
}

TEST(IntoStaticStr, AddsItsOwnLifetimeAfterTheEnumsLifetimes) {
  EXPECT_TRUE(tokens_eq(expand(into_static_str, "enum State<'a, T> { Initial(&'a T), Finished }"),
                        R"(impl<'a, T> ::core::convert::From<State<'a, T> > for &'static str {
             fn from(__vexil_value: State<'a, T>) -> &'static str {
                 <&'static str as ::core::convert::From<&State<'a, T> >>::from(&__vexil_value)
             }
         }
         impl<'a, '_derivative_vexil, T> ::core::convert::From<&'_derivative_vexil State<'a, T> >
             for &'static str {
             fn from(__vexil_value: &'_derivative_vexil State<'a, T>) -> &'static str {
                 match *__vexil_value { State::Initial(..) => "Initial", State::Finished => "Finished" }
             }
         })"));
  EXPECT_TRUE(tokens_eq(expand(into_static_str, "enum E {}"),
                        R"(impl ::core::convert::From<E> for &'static str {
             fn from(__vexil_value: E) -> &'static str {
                 <&'static str as ::core::convert::From<&E>>::from(&__vexil_value)
             }
         }
         impl<'_derivative_vexil> ::core::convert::From<&'_derivative_vexil E> for &'static str {
             fn from(__vexil_value: &'_derivative_vexil E) -> &'static str { match *__vexil_value {} } })"));
}

TEST(AsStaticStr, ImplementsTheRuntimeTraitUnderTheCratePath) {
  EXPECT_TRUE(tokens_eq(
      expand(as_static_ref,
             R"(#[vexil(crate = "rt", serialize_all = "kebab-case")] enum E { MyVariant })"),
      R"(impl rt::AsStaticRef<str> for E {
             fn as_static(&self) -> &'static str { match *self { E::MyVariant => "my-variant" } }
         })"));
}

TEST(AsRefStr, RejectsStructs) {
  for (auto generator : {as_ref_str_inner, into_static_str, as_static_ref}) {
    EXPECT_TRUE(tokens_eq(expand(generator, "struct S { a: u8 }"),
                          R"(::core::compile_error! { "This macro only supports enums." })"));
  }
}

}  // namespace
}  // namespace vexil::macros
