#include "macros/enum_table.h"

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

TEST(EnumTable, TableWithDisabledVariants) {
  EXPECT_TRUE(testing::expands_as_file(enum_table_inner, "enum_table/disabled_variants"));
}

// The text of the first item of `tokens` that follows the identifier
// `after`, up to the next `;` or group at its level: a signature.
String signature(const syntax::TokenStream& tokens, StringView after) {
  // Walks the tokens in order and enters a group as soon as it is met, so the first occurrence in
  // reading order wins, at whatever depth it lies.
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (const syntax::Group* group = tokens[i].group()) {
      String inner = signature(group->stream, after);
      // An empty string means the identifier was not inside this group, and the search goes on
      // with the tokens after it.
      if (!inner.empty()) return inner;
    } else if (tokens[i].is_ident(after)) {
      syntax::TokenStream part;
      // Copying starts at the identifier itself and stops at a brace group or at the end of this
      // level. Parentheses and brackets are copied along, which keeps parameter lists and types
      // such as `[u8; N]` in the text, while a function body or field list is left out.
      for (std::size_t k = i; k < tokens.size() && !tokens[k].is_group(syntax::Delimiter::Brace);
           ++k) {
        part.push_back(tokens[k]);
      }
      return syntax::to_source(part);
    }
  }
  // Tells the caller one level up to keep looking. At the outermost level it makes a test fail, as
  // no expected signature is empty.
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
      // So does the name of each primitive type a user's unit struct can take.
      {.input = "enum P { Str, Bool, Char, Usize, Isize, U8 }",
       .after = "new",
       .expected =
           "new(str_: T, bool_: T, char_: T, usize_: T, isize_: T, u_8: T,) -> PTable < T >"},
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

// A field is an underscore followed by the converted variant name. `A` gives `_a`, 日本 has no case
// to convert and gives `_日本`, and `__` gives three underscores.
TEST(EnumTable, FieldsOfNamesWithoutAsciiLettersStayDistinct) {
  const String out = syntax::to_source(expand(enum_table_inner, "enum J { 日本, A, __ }"));
  // Searching for the whole field list in one piece checks the order of the fields as well as
  // their names. On failure the full expansion is printed.
  EXPECT_NE(out.find("{ _日本: T, _a: T, ___: T, }"), String::npos) << out;
}

// An input that the macro must refuse, with the exact error text expected for it.
struct DiagnosticCase {
  const char* input;
  // Rendered as line, column and message; a second place, such as the first of two repeated
  // attributes, follows on a line of its own.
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
