#include "macros/enum_table.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

TEST(EnumTable, TableWithDisabledVariants) {
  // A disabled variant has no field and panics when indexed, whatever its
  // shape; the struct's doc lists it.
  EXPECT_TRUE(tokens_eq(expand(enum_table_inner, R"(
      pub enum Color { Red, #[vexil(disabled)] Yellow, RebeccaPurple, #[vexil(disabled)] Gone(u8) }
  )"),
                        R"(
      #[doc = "A map over the variants of `Color`\n# Panics\nIndexing `ColorTable` with any of the following variants will cause a panic:\n\n- `Color::Yellow`\n\n- `Color::Gone`"]
      #[allow(missing_copy_implementations,)]
      #[derive(
          ::core::fmt::Debug,
          ::core::clone::Clone,
          ::core::default::Default,
          ::core::cmp::PartialEq,
          ::core::cmp::Eq,
          ::core::hash::Hash,
      )]
      pub struct ColorTable<T> { _red: T, _rebecca_purple: T, }
      impl<T: ::core::clone::Clone> ColorTable<T> {
          #[doc = "Create a new `ColorTable` with the same value in each field."]
          pub fn filled(value: T) -> ColorTable<T> {
              ColorTable {
                  _red: ::core::clone::Clone::clone(&value),
                  _rebecca_purple: ::core::clone::Clone::clone(&value),
              }
          }
      }
      impl<T> ColorTable<T> {
          #[doc = "Create a new ColorTable with a value for each variant of Color"]
          pub fn new(red: T, rebecca_purple: T,) -> ColorTable<T> {
              ColorTable { _red: red, _rebecca_purple: rebecca_purple, }
          }
          #[doc = "Create a new ColorTable by running a function on each variant of `Color`"]
          pub fn from_closure<F: ::core::ops::Fn(Color) -> T>(f: F) -> ColorTable<T> {
              ColorTable { _red: f(Color::Red), _rebecca_purple: f(Color::RebeccaPurple), }
          }
          #[doc = "Create a new `ColorTable` by running a function on each variant of `Color` and the corresponding value in the current `ColorTable`"]
          pub fn transform<U, F: ::core::ops::Fn(Color, &T) -> U>(&self, f: F) -> ColorTable<U> {
              ColorTable {
                  _red: f(Color::Red, &self._red),
                  _rebecca_purple: f(Color::RebeccaPurple, &self._rebecca_purple),
              }
          }
      }
      impl<T> ::core::ops::Index<Color> for ColorTable<T> {
          type Output = T;
          fn index(&self, __vexil_idx: Color) -> &T {
              match __vexil_idx {
                  Color::Red => &self._red,
                  Color::RebeccaPurple => &self._rebecca_purple,
                  Color::Yellow => ::core::panic!("Can't use `Yellow` with `ColorTable` - variant is disabled for Vexil features"),
                  Color::Gone(..) => ::core::panic!("Can't use `Gone` with `ColorTable` - variant is disabled for Vexil features"),
              }
          }
      }
      impl<T> ::core::ops::IndexMut<Color> for ColorTable<T> {
          fn index_mut(&mut self, __vexil_idx: Color) -> &mut T {
              match __vexil_idx {
                  Color::Red => &mut self._red,
                  Color::RebeccaPurple => &mut self._rebecca_purple,
                  Color::Yellow => ::core::panic!("Can't use `Yellow` with `ColorTable` - variant is disabled for Vexil features"),
                  Color::Gone(..) => ::core::panic!("Can't use `Gone` with `ColorTable` - variant is disabled for Vexil features"),
              }
          }
      }
      impl<T> ColorTable<::core::option::Option<T> > {
          #[doc = "Converts `ColorTable<Option<T>>` into `Option<ColorTable<T>>`. Returns `Some` if all fields are `Some`, otherwise returns `None`."]
          pub fn all(self) -> ::core::option::Option<ColorTable<T>> {
              if let ColorTable {
                  _red: ::core::option::Option::Some(__vexil_0),
                  _rebecca_purple: ::core::option::Option::Some(__vexil_1),
              } = self {
                  ::core::option::Option::Some(ColorTable { _red: __vexil_0, _rebecca_purple: __vexil_1, })
              } else {
                  ::core::option::Option::None
              }
          }
      }
      impl<T, E> ColorTable<::core::result::Result<T, E> > {
          #[doc = "Converts `ColorTable<Result<T, E>>` into `Result<ColorTable<T>, E>`. Returns `Ok` if all fields are `Ok`, otherwise returns `Err`."]
          pub fn all_ok(self) -> ::core::result::Result<ColorTable<T>, E> {
              ::core::result::Result::Ok(ColorTable {
                  _red: self._red?,
                  _rebecca_purple: self._rebecca_purple?,
              })
          }
      }
      #[allow(clippy::len_without_is_empty)]
      impl<T> ColorTable<T> {
          #[doc = "The number of values in the table: one for each variant of `Color` that is not disabled."]
          pub const fn len(&self) -> ::core::primitive::usize { 2usize }
          #[doc = "An iterator over the variants of `Color`, each with a reference to its value, in declaration order."]
          pub fn iter(&self) -> ::core::iter::Zip<
              ::core::array::IntoIter<Color, 2usize>,
              ::core::array::IntoIter<&T, 2usize>,
          > {
              ::core::iter::Iterator::zip(
                  ::core::iter::IntoIterator::into_iter([Color::Red, Color::RebeccaPurple]),
                  ::core::iter::IntoIterator::into_iter([&self._red, &self._rebecca_purple]),
              )
          }
          #[doc = "An iterator over the variants of `Color`, each with a mutable reference to its value, in declaration order."]
          pub fn iter_mut(&mut self) -> ::core::iter::Zip<
              ::core::array::IntoIter<Color, 2usize>,
              ::core::array::IntoIter<&mut T, 2usize>,
          > {
              ::core::iter::Iterator::zip(
                  ::core::iter::IntoIterator::into_iter([Color::Red, Color::RebeccaPurple]),
                  ::core::iter::IntoIterator::into_iter(
                      [&mut self._red, &mut self._rebecca_purple]),
              )
          }
          #[doc = "An iterator over references to the values, in the declaration order of the variants of `Color`."]
          pub fn values(&self) -> ::core::array::IntoIter<&T, 2usize> {
              ::core::iter::IntoIterator::into_iter([&self._red, &self._rebecca_purple])
          }
          #[doc = "An iterator over mutable references to the values, in the declaration order of the variants of `Color`."]
          pub fn values_mut(&mut self) -> ::core::array::IntoIter<&mut T, 2usize> {
              ::core::iter::IntoIterator::into_iter([&mut self._red, &mut self._rebecca_purple])
          }
      }
      impl<'a, T> ::core::iter::IntoIterator for &'a ColorTable<T> {
          type Item = (Color, &'a T);
          type IntoIter = ::core::iter::Zip<
              ::core::array::IntoIter<Color, 2usize>,
              ::core::array::IntoIter<&'a T, 2usize>,
          >;
          fn into_iter(self) -> <Self as ::core::iter::IntoIterator>::IntoIter {
              <ColorTable<T>>::iter(self)
          }
      }
      impl<'a, T> ::core::iter::IntoIterator for &'a mut ColorTable<T> {
          type Item = (Color, &'a mut T);
          type IntoIter = ::core::iter::Zip<
              ::core::array::IntoIter<Color, 2usize>,
              ::core::array::IntoIter<&'a mut T, 2usize>,
          >;
          fn into_iter(self) -> <Self as ::core::iter::IntoIterator>::IntoIter {
              <ColorTable<T>>::iter_mut(self)
          }
      }
      impl<T> ::core::iter::IntoIterator for ColorTable<T> {
          type Item = (Color, T);
          type IntoIter = ::core::iter::Zip<
              ::core::array::IntoIter<Color, 2usize>,
              ::core::array::IntoIter<T, 2usize>,
          >;
          fn into_iter(self) -> <Self as ::core::iter::IntoIterator>::IntoIter {
              ::core::iter::Iterator::zip(
                  ::core::iter::IntoIterator::into_iter([Color::Red, Color::RebeccaPurple]),
                  ::core::iter::IntoIterator::into_iter([self._red, self._rebecca_purple]),
              )
          }
      }
  )"));
}

// The text of the first item of `tokens` that follows the identifier
// `after`, up to the next `;` or group at its level: a signature.
String signature(const syntax::TokenStream& tokens, StringView after) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (const syntax::Group* group = tokens[i].group()) {
      String inner = signature(group->stream, after);
      if (!inner.empty()) return inner;
    } else if (tokens[i].is_ident(after)) {
      syntax::TokenStream part;
      for (std::size_t k = i; k < tokens.size() && !tokens[k].is_group(syntax::Delimiter::Brace);
           ++k) {
        part.push_back(tokens[k]);
      }
      return syntax::to_source(part);
    }
  }
  return "";
}

TEST(EnumTable, NamesOfFieldsParametersAndGenerics) {
  struct Case {
    const char* input;
    const char* after;  // the identifier that starts the signature
    const char* expected;
  };
  const Case cases[] = {
      // A raw or keyword-like snake name gives a parameter with `_`
      // appended, a name without ASCII letters or digits keeps its own
      // characters; the fields stay distinct identifiers.
      {.input = "enum r#type { r#match, Type, 日本, A }",
       .after = "new",
       .expected = "new(match_: T, type_: T, 日本: T, a: T,) -> r#typeTable < T >"},
      {.input = "enum r#type { r#match, Type, 日本, A }",
       .after = "struct",
       .expected = "struct r#typeTable < T >"},
      // Letters the enum's own name or parameters take are replaced.
      {.input = "enum T { A }",
       .after = "transform",
       .expected =
           "transform < U, F: ::core::ops::Fn(T, & A) -> U > (& self, f: F) -> TTable < U >"},
      {.input = "enum E<const T: usize, const U: u8> { A }",
       .after = "all_ok",
       .expected = "all_ok(self) -> ::core::result::Result < ETable < A, T, U >, C >"},
      // Const parameters follow the value's.
      {.input = "pub enum K<const N: usize> where [u8; N]: Sized { A, B }",
       .after = "Index",
       .expected = "Index < K < N > > for KTable < T, N > where [u8; N] : Sized"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(signature(expand(enum_table_inner, c.input), c.after), c.expected) << c.input;
  }
}

TEST(EnumTable, FieldsOfNamesWithoutAsciiLettersStayDistinct) {
  const String out = syntax::to_source(expand(enum_table_inner, "enum J { 日本, A, __ }"));
  EXPECT_NE(out.find("{ _日本: T, _a: T, ___: T, }"), String::npos) << out;
}

struct DiagnosticCase {
  const char* input;
  const char* diagnostic;
};

TEST(EnumTable, Diagnostics) {
  const DiagnosticCase cases[] = {
      // Lifetimes are refused before the shape is looked at.
      {.input = "enum Ref<'a> { A, B }",
       .diagnostic = "0:0: `EnumTable` doesn't support enums with lifetimes."},
      {.input = "struct S<'a>(&'a u8);",
       .diagnostic = "0:0: `EnumTable` doesn't support enums with lifetimes."},
      {.input = "struct S;", .diagnostic = "0:0: This macro only supports enums."},
      // A unit-only table has no field of a type parameter's type.
      {.input = "enum E<const N: usize,\n  T> { A, #[vexil(disabled)] B(T) }",
       .diagnostic = "2:3: `EnumTable` doesn't support enums with type parameters"},
      // The first variant in declaration order with fields, empty lists
      // included, that is not disabled.
      {.input = "enum E { A,\n  B(u8) }",
       .diagnostic = "2:3: `EnumTable` doesn't support enums with non-unit variants"},
      {.input = "enum E { #[vexil(disabled)] A(u8),\n  B {}, C() }",
       .diagnostic = "2:3: `EnumTable` doesn't support enums with non-unit variants"},
      {.input = "enum E { A,\n  C(), B(u8), #[vexil(x)] D }",
       .diagnostic = "2:23: expected one of: `message`, `detailed_message`, `serialize`, "
                     "`to_string`, `disabled`, `default`, `default_with`, "
                     "`ascii_case_insensitive`, `props`"},
      // A variant's properties are read before its shape is checked.
      {.input = "enum E { A, #[vexil(disabled, disabled)] B(u8) }",
       .diagnostic = "1:31: Found multiple occurrences of vexil(disabled)\n1:21: first one here"},
      {.input = "enum E {}",
       .diagnostic = "1:8: `EnumTable` requires at least one non-disabled variant"},
      {.input = "enum E\n{ #[vexil(disabled)] A, #[vexil(disabled)] B }",
       .diagnostic = "2:1: `EnumTable` requires at least one non-disabled variant"},
  };
  for (const DiagnosticCase& c : cases) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { enum_table_inner(testing::parse(c.input, map)); }, map),
              c.diagnostic)
        << c.input;
  }
}

}  // namespace
}  // namespace vexil::macros
