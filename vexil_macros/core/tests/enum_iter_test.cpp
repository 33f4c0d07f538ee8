#include "macros/enum_iter.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::ExpansionCase;

using testing::expand;
using testing::tokens_eq;

// What differs between two expansions; the nine items around it are fixed.
struct IterParts {
  String vis = {};
  String name = {};
  String impl_generics = {};
  String ty_generics = {};
  String where_clause = {};
  String phantom = "()";
  String krate = "::vexil";
  String arms = {};
  String count = {};
};

String iter_items(const IterParts& p) {
  const String iter = p.name + "Iter";
  const String header = "impl" + p.impl_generics + " ";
  const String self_ty = iter + p.ty_generics + " " + p.where_clause;
  const String item = p.name + p.ty_generics;
  const String option_item = "::core::option::Option<" + item + " >";
  return "#[doc = \"An iterator over the variants of [" + p.name + "]\"]" +
         "#[allow(missing_copy_implementations,)]" + p.vis + " struct " + iter + p.impl_generics +
         " { idx: ::core::primitive::usize, back_idx: ::core::primitive::usize,"
         "  marker: ::core::marker::PhantomData<" +
         p.phantom + " > , }" + header + "::core::fmt::Debug for " + self_ty +
         "{ fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {"
         "  let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, \"" +
         iter +
         "\");"
         "  ::core::fmt::DebugStruct::field("
         "    &mut __vexil_s, \"len\", &::core::iter::ExactSizeIterator::len(self));"
         "  ::core::fmt::DebugStruct::finish(&mut __vexil_s) } }" +
         header + self_ty + "{ fn get(&self, __vexil_idx: ::core::primitive::usize) -> " +
         option_item + " { match __vexil_idx { " + p.arms + " } } }" + header + p.krate +
         "::IntoEnumIterator for " + item + " " + p.where_clause + "{ type Iterator = " + iter +
         p.ty_generics + " ; fn iter() -> " + iter + p.ty_generics + " { " + iter +
         " { idx: 0, back_idx: 0, marker: ::core::marker::PhantomData, } } }" + header +
         "::core::iter::Iterator for " + self_ty + "{ type Item = " + item + " ;" +
         "fn next(&mut self) -> " + option_item + " { ::core::iter::Iterator::nth(self, 0) }" +
         "fn size_hint(&self) -> (::core::primitive::usize,"
         "  ::core::option::Option<::core::primitive::usize>,) {"
         "  let __vexil_t = if self.idx + self.back_idx >= " +
         p.count + " { 0 } else { " + p.count +
         " - self.idx - self.back_idx };"
         "  (__vexil_t, ::core::option::Option::Some(__vexil_t)) }"
         "fn nth(&mut self, __vexil_n: ::core::primitive::usize) -> " +
         option_item +
         " {"
         "  let __vexil_idx = ::core::primitive::usize::saturating_add("
         "    ::core::primitive::usize::saturating_add(self.idx, __vexil_n), 1);"
         "  if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > " +
         p.count +
         " {"
         "    self.idx = " +
         p.count +
         "; ::core::option::Option::None"
         "  } else { self.idx = __vexil_idx; <Self>::get(self, __vexil_idx - 1) } } }" +
         header + "::core::iter::ExactSizeIterator for " + self_ty +
         "{ fn len(&self) -> ::core::primitive::usize {"
         "  ::core::iter::Iterator::size_hint(self).0 } }" +
         header + "::core::iter::DoubleEndedIterator for " + self_ty +
         "{ fn next_back(&mut self) -> " + option_item +
         " {"
         "  let __vexil_back_idx = self.back_idx + 1;"
         "  if self.idx + __vexil_back_idx > " +
         p.count +
         " {"
         "    self.back_idx = " +
         p.count +
         "; ::core::option::Option::None"
         "  } else { self.back_idx = __vexil_back_idx; <Self>::get(self, " +
         p.count + " - self.back_idx) } } }" + header + "::core::iter::FusedIterator for " +
         self_ty + "{ }" + header + "::core::clone::Clone for " + self_ty +
         "{ fn clone(&self) -> " + iter + p.ty_generics + " { " + iter +
         " { idx: self.idx, back_idx: self.back_idx, marker: ::core::marker::PhantomData, } } }";
}

TEST(EnumIter, ColorWithEveryShape) {
  // Fields are defaulted through their own types, so that a missing
  // `Default` is reported at the type.
  EXPECT_TRUE(tokens_eq(
      expand(enum_iter_inner, "enum Color { Red, Green { range: usize }, Blue(usize), Yellow }"),
      R"(
        #[doc = "An iterator over the variants of [Color]"]
        #[allow(missing_copy_implementations,)]
        struct ColorIter {
            idx: ::core::primitive::usize,
            back_idx: ::core::primitive::usize,
            marker: ::core::marker::PhantomData<()>,
        }
        impl ::core::fmt::Debug for ColorIter {
            fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
                let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, "ColorIter");
                ::core::fmt::DebugStruct::field(
                    &mut __vexil_s, "len", &::core::iter::ExactSizeIterator::len(self));
                ::core::fmt::DebugStruct::finish(&mut __vexil_s)
            }
        }
        impl ColorIter {
            fn get(&self, __vexil_idx: ::core::primitive::usize)
                -> ::core::option::Option<Color> {
                match __vexil_idx {
                    0usize => ::core::option::Option::Some(Color::Red),
                    1usize => ::core::option::Option::Some(Color::Green {
                        range: <usize as ::core::default::Default>::default()
                    }),
                    2usize => ::core::option::Option::Some(
                        Color::Blue(<usize as ::core::default::Default>::default())),
                    3usize => ::core::option::Option::Some(Color::Yellow),
                    _ => ::core::option::Option::None
                }
            }
        }
        impl ::vexil::IntoEnumIterator for Color {
            type Iterator = ColorIter;
            fn iter() -> ColorIter {
                ColorIter { idx: 0, back_idx: 0, marker: ::core::marker::PhantomData, }
            }
        }
        impl ::core::iter::Iterator for ColorIter {
            type Item = Color;
            fn next(&mut self) -> ::core::option::Option<Color> {
                ::core::iter::Iterator::nth(self, 0)
            }
            fn size_hint(&self) -> (
                ::core::primitive::usize,
                ::core::option::Option< ::core::primitive::usize>,
            ) {
                let __vexil_t = if self.idx + self.back_idx >= 4usize {
                    0
                } else {
                    4usize - self.idx - self.back_idx
                };
                (__vexil_t, ::core::option::Option::Some(__vexil_t))
            }
            fn nth(&mut self, __vexil_n: ::core::primitive::usize)
                -> ::core::option::Option<Color> {
                let __vexil_idx = ::core::primitive::usize::saturating_add(
                    ::core::primitive::usize::saturating_add(self.idx, __vexil_n), 1);
                if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > 4usize {
                    self.idx = 4usize;
                    ::core::option::Option::None
                } else {
                    self.idx = __vexil_idx;
                    <Self>::get(self, __vexil_idx - 1)
                }
            }
        }
        impl ::core::iter::ExactSizeIterator for ColorIter {
            fn len(&self) -> ::core::primitive::usize {
                ::core::iter::Iterator::size_hint(self).0
            }
        }
        impl ::core::iter::DoubleEndedIterator for ColorIter {
            fn next_back(&mut self) -> ::core::option::Option<Color> {
                let __vexil_back_idx = self.back_idx + 1;
                if self.idx + __vexil_back_idx > 4usize {
                    self.back_idx = 4usize;
                    ::core::option::Option::None
                } else {
                    self.back_idx = __vexil_back_idx;
                    <Self>::get(self, 4usize - self.back_idx)
                }
            }
        }
        impl ::core::iter::FusedIterator for ColorIter { }
        impl ::core::clone::Clone for ColorIter {
            fn clone(&self) -> ColorIter {
                ColorIter {
                    idx: self.idx,
                    back_idx: self.back_idx,
                    marker: ::core::marker::PhantomData,
                }
            }
        }
      )"));
}

TEST(EnumIter, ArmsGenericsAndPaths) {
  const ExpansionCase<IterParts> cases[] = {
      // A disabled variant gets no arm and takes no position; its fields
      // are never built.
      {.input = "enum Light { Red, #[vexil(disabled)] Green(NoDefault), Blue }",
       .expected = {.name = "Light",
                    .arms = "0usize => ::core::option::Option::Some(Light::Red),"
                            "1usize => ::core::option::Option::Some(Light::Blue),"
                            "_ => ::core::option::Option::None",
                    .count = "2usize"}},
      {.input = "enum Empty {}",
       .expected = {.name = "Empty",
                    .arms = "_ => ::core::option::Option::None",
                    .count = "0usize"}},
      {.input = "enum Off { #[vexil(disabled)] A, #[vexil(disabled)] B { x: u8 } }",
       .expected = {.name = "Off", .arms = "_ => ::core::option::Option::None", .count = "0usize"}},
      // Empty field lists keep their delimiters; several fields each get a
      // default, none after the last.
      {.input = "enum F { T(), S {}, P(u8, String, [u8; 2]), N { a: u8, b: (u8, u8) } }",
       .expected = {.name = "F",
                    .arms = "0usize => ::core::option::Option::Some(F::T()),"
                            "1usize => ::core::option::Option::Some(F::S {}),"
                            "2usize => ::core::option::Option::Some(F::P("
                            "  <u8 as ::core::default::Default>::default(),"
                            "  <String as ::core::default::Default>::default(),"
                            "  <[u8; 2] as ::core::default::Default>::default())),"
                            "3usize => ::core::option::Option::Some(F::N {"
                            "  a: <u8 as ::core::default::Default>::default(),"
                            "  b: <(u8, u8) as ::core::default::Default>::default() }),"
                            "_ => ::core::option::Option::None",
                    .count = "4usize"}},
      {.input = "pub enum Wrapper<T: Default> { A(T), B }",
       .expected = {.vis = "pub",
                    .name = "Wrapper",
                    .impl_generics = "<T: Default>",
                    .ty_generics = "<T>",
                    .phantom = "(::core::marker::PhantomData<T>,)",
                    .arms = "0usize => ::core::option::Option::Some(Wrapper::A("
                            "  <T as ::core::default::Default>::default())),"
                            "1usize => ::core::option::Option::Some(Wrapper::B),"
                            "_ => ::core::option::Option::None",
                    .count = "2usize"}},
      // Defaults are dropped, const parameters are left out of the marker.
      {.input = "pub(crate) enum P<T, const N: usize, U = u8> where T: Clone { A(T, [U; N]) }",
       .expected = {.vis = "pub(crate)",
                    .name = "P",
                    .impl_generics = "<T, const N: usize, U>",
                    .ty_generics = "<T, N, U>",
                    .where_clause = "where T: Clone",
                    .phantom = "(::core::marker::PhantomData<T>, ::core::marker::PhantomData<U>,)",
                    .arms = "0usize => ::core::option::Option::Some(P::A("
                            "  <T as ::core::default::Default>::default(),"
                            "  <[U; N] as ::core::default::Default>::default())),"
                            "_ => ::core::option::Option::None",
                    .count = "1usize"}},
      // Each parameter is marked on its own, so an unsized one needs no
      // `Sized`; `Self` in a field's type names the enum, since the lookup
      // lives in the iterator's impl.
      {.input = "enum Q<T: ?Sized, U> { A(PhantomData<T>), B(Box<Self>, Option<U>) }",
       .expected = {.name = "Q",
                    .impl_generics = "<T: ?Sized, U>",
                    .ty_generics = "<T, U>",
                    .phantom = "(::core::marker::PhantomData<T>, ::core::marker::PhantomData<U>,)",
                    .arms = "0usize => ::core::option::Option::Some(Q::A("
                            "  <PhantomData<T> as ::core::default::Default>::default())),"
                            "1usize => ::core::option::Option::Some(Q::B("
                            "  <Box<Q<T, U> > as ::core::default::Default>::default(),"
                            "  <Option<U> as ::core::default::Default>::default())),"
                            "_ => ::core::option::Option::None",
                    .count = "2usize"}},
      {.input = R"(#[vexil(crate = "rt::inner")] enum C { A })",
       .expected = {.name = "C",
                    .krate = "rt::inner",
                    .arms = "0usize => ::core::option::Option::Some(C::A),"
                            "_ => ::core::option::Option::None",
                    .count = "1usize"}},
  };
  for (const ExpansionCase<IterParts>& c : cases) {
    EXPECT_TRUE(tokens_eq(expand(enum_iter_inner, c.input), iter_items(c.expected))) << c.input;
  }
}

TEST(EnumIter, RawEnumNameStaysRawInCodeAndPlainInText) {
  const String items = iter_items({.name = "r#match",
                                   .arms = "0usize => ::core::option::Option::Some(r#match::A),"
                                           "_ => ::core::option::Option::None",
                                   .count = "1usize"});
  // The doc link may name the raw identifier; the Debug name is the type's
  // name as the compiler prints it.
  const StringView quoted = "\"r#matchIter\"";
  const std::size_t at = items.find(quoted);
  const String expected = items.substr(0, at) + "\"matchIter\"" + items.substr(at + quoted.size());
  EXPECT_TRUE(tokens_eq(expand(enum_iter_inner, "enum r#match { A }"), expected));
}

TEST(EnumIter, Diagnostics) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {.input = "enum Ref<'a> { A(&'a str) }",
       .expected = "0:0: This macro doesn't support enums with lifetimes. The resulting enums "
                   "would be unbounded."},
      // The lifetime is checked before the item's kind.
      {.input = "struct S<'a>(&'a u8);",
       .expected = "0:0: This macro doesn't support enums with lifetimes. The resulting enums "
                   "would be unbounded."},
      {.input = "struct S { x: u8 }", .expected = "0:0: This macro only supports enums."},
      {.input = "union U { a: u8 }", .expected = "0:0: This macro only supports enums."},
      // The enum's attributes come first of all.
      {.input = "#[vexil(word)] enum Ref<'a> { A(&'a str) }",
       .expected = "1:9: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, "
                   "`use_phf`, `prefix`"},
      {.input = "enum E {\n  A,\n  #[vexil(disabled, disabled)] B,\n  #[vexil(nope)] C }",
       .expected = "3:21: Found multiple occurrences of vexil(disabled)\n3:11: first one here\n"
                   "4:11: expected one of: `message`, `detailed_message`, `serialize`, "
                   "`to_string`, `disabled`, `default`, `default_with`, "
                   "`ascii_case_insensitive`, `props`"},
  };
  for (const Case& c : cases) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { enum_iter_inner(testing::parse(c.input, map)); }, map),
              c.expected)
        << c.input;
  }
}

}  // namespace
}  // namespace vexil::macros
