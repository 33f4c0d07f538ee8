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
      #[derive(Debug, Clone, Default, PartialEq, Eq, Hash)]
      pub struct ColorTable<T> { _red: T, _rebecca_purple: T, }
      impl<__vexil_T: Clone> ColorTable<__vexil_T> {
          #[doc = "Create a new `ColorTable` with the same value in each field."]
          pub fn filled(__vexil_value: __vexil_T) -> ColorTable<__vexil_T> {
              ColorTable { _red: __vexil_value.clone(), _rebecca_purple: __vexil_value.clone(), }
          }
      }
      impl<__vexil_T> ColorTable<__vexil_T> {
          #[doc = "Create a new ColorTable with a value for each variant of Color"]
          pub fn new(__vexil_red: __vexil_T, __vexil_rebecca_purple: __vexil_T,)
              -> ColorTable<__vexil_T> {
              ColorTable { _red: __vexil_red, _rebecca_purple: __vexil_rebecca_purple, }
          }
          #[doc = "Create a new ColorTable by running a function on each variant of `Color`"]
          pub fn from_closure<__vexil_F: Fn(Color) -> __vexil_T>(__vexil_func: __vexil_F)
              -> ColorTable<__vexil_T> {
              ColorTable {
                  _red: __vexil_func(Color::Red),
                  _rebecca_purple: __vexil_func(Color::RebeccaPurple),
              }
          }
          #[doc = "Create a new `ColorTable` by running a function on each variant of `Color` and the corresponding value in the current `ColorTable`"]
          pub fn transform<__vexil_U, __vexil_F: Fn(Color, &__vexil_T) -> __vexil_U>(
              &self, __vexil_func: __vexil_F) -> ColorTable<__vexil_U> {
              ColorTable {
                  _red: __vexil_func(Color::Red, &self._red),
                  _rebecca_purple: __vexil_func(Color::RebeccaPurple, &self._rebecca_purple),
              }
          }
      }
      impl<__vexil_T> ::core::ops::Index<Color> for ColorTable<__vexil_T> {
          type Output = __vexil_T;
          fn index(&self, __vexil_idx: Color) -> &__vexil_T {
              match __vexil_idx {
                  Color::Red => &self._red,
                  Color::RebeccaPurple => &self._rebecca_purple,
                  Color::Yellow => ::core::panic!("Can't use `Yellow` with `ColorTable` - variant is disabled for Vexil features"),
                  Color::Gone(..) => ::core::panic!("Can't use `Gone` with `ColorTable` - variant is disabled for Vexil features"),
              }
          }
      }
      impl<__vexil_T> ::core::ops::IndexMut<Color> for ColorTable<__vexil_T> {
          fn index_mut(&mut self, __vexil_idx: Color) -> &mut __vexil_T {
              match __vexil_idx {
                  Color::Red => &mut self._red,
                  Color::RebeccaPurple => &mut self._rebecca_purple,
                  Color::Yellow => ::core::panic!("Can't use `Yellow` with `ColorTable` - variant is disabled for Vexil features"),
                  Color::Gone(..) => ::core::panic!("Can't use `Gone` with `ColorTable` - variant is disabled for Vexil features"),
              }
          }
      }
      impl<__vexil_T> ColorTable<::core::option::Option<__vexil_T>> {
          #[doc = "Converts `ColorTable<Option<T>>` into `Option<ColorTable<T>>`. Returns `Some` if all fields are `Some`, otherwise returns `None`."]
          pub fn all(self) -> ::core::option::Option<ColorTable<__vexil_T>> {
              if let ColorTable {
                  _red: ::core::option::Option::Some(__vexil_red),
                  _rebecca_purple: ::core::option::Option::Some(__vexil_rebecca_purple),
              } = self {
                  ::core::option::Option::Some(ColorTable {
                      _red: __vexil_red,
                      _rebecca_purple: __vexil_rebecca_purple,
                  })
              } else {
                  ::core::option::Option::None
              }
          }
      }
      impl<__vexil_T, __vexil_E> ColorTable<::core::result::Result<__vexil_T, __vexil_E>> {
          #[doc = "Converts `ColorTable<Result<T, E>>` into `Result<ColorTable<T>, E>`. Returns `Ok` if all fields are `Ok`, otherwise returns `Err`."]
          pub fn all_ok(self) -> ::core::result::Result<ColorTable<__vexil_T>, __vexil_E> {
              ::core::result::Result::Ok(ColorTable {
                  _red: self._red?,
                  _rebecca_purple: self._rebecca_purple?,
              })
          }
      }
  )"));
}

TEST(EnumTable, PrivateTableOfRawNames) {
  // No disabled variant: no Panics section and no panic arm. A raw variant
  // name gives a plain field name; enum-level attributes are never read.
  EXPECT_TRUE(tokens_eq(expand(enum_table_inner, R"(
      #[vexil(not a setting)] enum r#type { r#match }
  )"),
                        R"(
      #[doc = "A map over the variants of `r#type`"]
      #[allow(missing_copy_implementations,)]
      #[derive(Debug, Clone, Default, PartialEq, Eq, Hash)]
      struct r#typeTable<T> { _match: T, }
      impl<__vexil_T: Clone> r#typeTable<__vexil_T> {
          #[doc = "Create a new `r#typeTable` with the same value in each field."]
          fn filled(__vexil_value: __vexil_T) -> r#typeTable<__vexil_T> {
              r#typeTable { _match: __vexil_value.clone(), }
          }
      }
      impl<__vexil_T> r#typeTable<__vexil_T> {
          #[doc = "Create a new r#typeTable with a value for each variant of r#type"]
          fn new(__vexil_match: __vexil_T,) -> r#typeTable<__vexil_T> {
              r#typeTable { _match: __vexil_match, }
          }
          #[doc = "Create a new r#typeTable by running a function on each variant of `r#type`"]
          fn from_closure<__vexil_F: Fn(r#type) -> __vexil_T>(__vexil_func: __vexil_F)
              -> r#typeTable<__vexil_T> {
              r#typeTable { _match: __vexil_func(r#type::r#match), }
          }
          #[doc = "Create a new `r#typeTable` by running a function on each variant of `r#type` and the corresponding value in the current `r#typeTable`"]
          fn transform<__vexil_U, __vexil_F: Fn(r#type, &__vexil_T) -> __vexil_U>(
              &self, __vexil_func: __vexil_F) -> r#typeTable<__vexil_U> {
              r#typeTable { _match: __vexil_func(r#type::r#match, &self._match), }
          }
      }
      impl<__vexil_T> ::core::ops::Index<r#type> for r#typeTable<__vexil_T> {
          type Output = __vexil_T;
          fn index(&self, __vexil_idx: r#type) -> &__vexil_T {
              match __vexil_idx { r#type::r#match => &self._match, }
          }
      }
      impl<__vexil_T> ::core::ops::IndexMut<r#type> for r#typeTable<__vexil_T> {
          fn index_mut(&mut self, __vexil_idx: r#type) -> &mut __vexil_T {
              match __vexil_idx { r#type::r#match => &mut self._match, }
          }
      }
      impl<__vexil_T> r#typeTable<::core::option::Option<__vexil_T>> {
          #[doc = "Converts `r#typeTable<Option<T>>` into `Option<r#typeTable<T>>`. Returns `Some` if all fields are `Some`, otherwise returns `None`."]
          fn all(self) -> ::core::option::Option<r#typeTable<__vexil_T>> {
              if let r#typeTable { _match: ::core::option::Option::Some(__vexil_match), } = self {
                  ::core::option::Option::Some(r#typeTable { _match: __vexil_match, })
              } else {
                  ::core::option::Option::None
              }
          }
      }
      impl<__vexil_T, __vexil_E> r#typeTable<::core::result::Result<__vexil_T, __vexil_E>> {
          #[doc = "Converts `r#typeTable<Result<T, E>>` into `Result<r#typeTable<T>, E>`. Returns `Ok` if all fields are `Ok`, otherwise returns `Err`."]
          fn all_ok(self) -> ::core::result::Result<r#typeTable<__vexil_T>, __vexil_E> {
              ::core::result::Result::Ok(r#typeTable { _match: self._match?, })
          }
      }
  )"));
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
      // The first variant in declaration order with fields, empty lists
      // included, that is not disabled.
      {.input = "enum E { A,\n  B(u8) }",
       .diagnostic = "2:3: `EnumTable` doesn't support enums with non-unit variants"},
      {.input = "enum E { #[vexil(disabled)] A(u8),\n  B {}, C() }",
       .diagnostic = "2:3: `EnumTable` doesn't support enums with non-unit variants"},
      {.input = "enum E { A,\n  C(), B(u8), #[vexil(x)] D }",
       .diagnostic = "2:3: `EnumTable` doesn't support enums with non-unit variants"},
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
