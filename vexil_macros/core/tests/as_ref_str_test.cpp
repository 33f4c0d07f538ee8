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
  EXPECT_TRUE(tokens_eq(
      expand(as_ref_str_inner, R"(
        #[vexil(prefix = "/")]
        enum Color {
            Red,
            Blue(usize),
            Green { range: usize },
            #[vexil(to_string = "saturation is {sat}")] Purple { sat: usize },
            #[vexil(serialize = "b", serialize = "yellow", default)] Yellow(String),
        })"),
      R"(#[automatically_derived] impl ::core::convert::AsRef<::core::primitive::str> for Color {
             fn as_ref(&self) -> &::core::primitive::str {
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
      String(R"(#[automatically_derived] impl ::core::convert::AsRef<::core::primitive::str> for E {
             fn as_ref(&self) -> &::core::primitive::str { match *self { E::B => "B", )") +
          kDisabledArm + " } } }"));
  EXPECT_TRUE(
      tokens_eq(expand(as_ref_str_inner, "enum E { #[vexil(disabled)] A }"),
                String("#[automatically_derived] impl "
                       "::core::convert::AsRef<::core::primitive::str> for E { fn as_ref(&self) "
                       "-> &::core::primitive::str { match *self { ") +
                    kDisabledArm + " } } }"));
  EXPECT_TRUE(tokens_eq(
      expand(as_ref_str_inner, "enum Never {}"),
      "#[automatically_derived] impl ::core::convert::AsRef<::core::primitive::str> for Never { fn "
      "as_ref(&self) -> &::core::primitive::str { "
      "match *self {} } }"));
}

TEST(IntoStaticStr, AddsItsOwnLifetimeAfterTheEnumsLifetimes) {
  EXPECT_TRUE(tokens_eq(
      expand(into_static_str, "enum State<'a, T> { Initial(&'a T), Finished }"),
      R"(#[automatically_derived] impl<'a, T> ::core::convert::From<State<'a, T> > for &'static ::core::primitive::str {
             fn from(__vexil_value: State<'a, T>) -> &'static ::core::primitive::str {
                 <&'static ::core::primitive::str as ::core::convert::From<&State<'a, T> >>::from(&__vexil_value)
             }
         }
         #[automatically_derived] impl<'a, 'b, T> ::core::convert::From<&'b State<'a, T> >
             for &'static ::core::primitive::str {
             fn from(__vexil_value: &'b State<'a, T>) -> &'static ::core::primitive::str {
                 match *__vexil_value { State::Initial(..) => "Initial", State::Finished => "Finished" }
             }
         })"));
  // The added lifetime is one the enum's own generics do not name.
  const String fresh = syntax::to_source(
      expand(into_static_str, "enum T<'a, 'b, '_derivative_vexil> { X(&'a u8, &'b u8) }"));
  EXPECT_NE(fresh.find("'_derivative_vexil, 'c > ::core::convert::From <&'c T"), String::npos)
      << fresh;
  EXPECT_TRUE(tokens_eq(
      expand(into_static_str, "enum E {}"),
      R"(#[automatically_derived] impl ::core::convert::From<E> for &'static ::core::primitive::str {
             fn from(__vexil_value: E) -> &'static ::core::primitive::str {
                 <&'static ::core::primitive::str as ::core::convert::From<&E>>::from(&__vexil_value)
             }
         }
         #[automatically_derived] impl<'a> ::core::convert::From<&'a E> for &'static ::core::primitive::str {
             fn from(__vexil_value: &'a E) -> &'static ::core::primitive::str { match *__vexil_value {} } })"));
}

TEST(AsStaticStr, ImplementsTheRuntimeTraitUnderTheCratePath) {
  EXPECT_TRUE(tokens_eq(
      expand(as_static_ref,
             R"(#[vexil(crate = "rt", serialize_all = "kebab-case")] enum E { MyVariant })"),
      R"(#[automatically_derived] impl rt::AsStaticRef<::core::primitive::str> for E {
             fn as_static(&self) -> &'static ::core::primitive::str { match *self { E::MyVariant => "my-variant" } }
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
