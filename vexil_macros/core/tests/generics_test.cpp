/*
 * Checks how the generics of a parsed enum are taken apart for writing an impl: the parameter list
 * after `impl`, the arguments after the type name, and the where clause. A table compares the
 * three parts as tokens, a second test follows the spans of single tokens, and a third covers
 * listing parameters by kind and adding a lifetime. Inputs are parsed as part of an empty enum.
 */
#include "syntax/generics.h"

#include <string>

#include "base/list.h"
#include "syntax/item.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

using testing::tokens_eq;

// The text lands between the name and the braces, so one string can carry both parts: "<T> where
// T: Copy" becomes `enum E<T> where T: Copy {}`.
Generics generics_of(const String& params_and_where) {
  return parse_item(lex("enum E" + params_and_where + " {}")).generics;
}

// Lifetimes move to the front while types and consts keep their mixed order, so `<T, 'a, const N:
// u8, 'b>` is printed as 'a, 'b, T, N. Defaults disappear from both lists; bounds and attributes
// stay only in the impl list. An empty bound list or an empty `where` leaves nothing behind.
TEST(SplitForImpl, PrintsTheThreeParts) {
  struct Case {
    const char* generics;
    const char* impl_generics;
    const char* ty_generics;
    const char* where_clause = "";
  } cases[] = {
      {.generics = "", .impl_generics = "", .ty_generics = ""},
      {.generics = "<>", .impl_generics = "", .ty_generics = ""},
      {.generics = "<T>", .impl_generics = "<T>", .ty_generics = "<T>"},
      {.generics = "<'a, T: Clone + 'a = u8, const N: usize = 3>",
       .impl_generics = "<'a, T: Clone + 'a, const N: usize>",
       .ty_generics = "<'a, T, N>"},
      {.generics = "<T, 'a: 'b + 'c, const N: u8, 'b, U = T>",
       .impl_generics = "<'a: 'b + 'c, 'b, T, const N: u8, U>",
       .ty_generics = "<'a, 'b, T, N, U>"},
      {.generics = "<T: ?Sized + for<'x> Fn(&'x u8) -> u8>",
       .impl_generics = "<T: ?Sized + for<'x> Fn(&'x u8) -> u8>",
       .ty_generics = "<T>"},
      {.generics = "<T: Into<u8>>", .impl_generics = "<T: Into<u8> >", .ty_generics = "<T>"},
      {.generics = "<'a:, T:>", .impl_generics = "<'a, T>", .ty_generics = "<'a, T>"},
      {.generics = "<T, #[cfg(x)] 'a>",
       .impl_generics = "< #[cfg(x)] 'a, T>",
       .ty_generics = "<'a, T>"},
      {.generics = "<const N: usize = { 1 + 2 }>",
       .impl_generics = "<const N: usize>",
       .ty_generics = "<N>"},
      {.generics = "<T> where T: Iterator<Item = (A, B)>, for<'a> T: Fn(&'a u8),",
       .impl_generics = "<T>",
       .ty_generics = "<T>",
       .where_clause = "where T: Iterator<Item = (A, B)>, for<'a> T: Fn(&'a u8)"},
      {.generics = "<T> where <T as Tr>::X: Clone, [T; 2]: Sized, 'a: 'b",
       .impl_generics = "<T>",
       .ty_generics = "<T>",
       .where_clause = "where <T as Tr>::X: Clone, [T; 2]: Sized, 'a: 'b"},
      {.generics = "<T> where", .impl_generics = "<T>", .ty_generics = "<T>"},
  };
  // The trace names the row in each of the three comparisons below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.generics);
    GenericsSplit split = split_for_impl(generics_of(c.generics));
    EXPECT_TRUE(tokens_eq(split.impl_generics, c.impl_generics));
    EXPECT_TRUE(tokens_eq(split.ty_generics, c.ty_generics));
    EXPECT_TRUE(tokens_eq(split.where_clause, c.where_clause));
  }
}

// The `<`, `:` and `where` carry the call-site span although the input has them too, so they are
// written anew. The names and bounds keep their source columns, 8 and 11 for `T` and `Clone`.
TEST(SplitForImpl, InputTokensKeepTheirSpansAddedOnesAreAtTheCallSite) {
  SourceMap map;
  Generics g = parse_item(lex("enum E<T: Clone = u8> where T: Copy {}", map)).generics;
  GenericsSplit split = split_for_impl(g);
  // Must hold before the indexing below, which relies on this exact token order.
  ASSERT_TRUE(tokens_eq(split.impl_generics, "<T: Clone>"));
  EXPECT_EQ(split.impl_generics[0].span(), Span::call_site());            // `<`
  EXPECT_EQ(map.range(split.impl_generics[1].span()).start.column, 8u);   // `T`
  EXPECT_EQ(split.impl_generics[2].span(), Span::call_site());            // `:`
  EXPECT_EQ(map.range(split.impl_generics[3].span()).start.column, 11u);  // `Clone`
  ASSERT_TRUE(tokens_eq(split.where_clause, "where T: Copy"));
  EXPECT_EQ(split.where_clause[0].span(), Span::call_site());
  EXPECT_EQ(map.range(split.where_clause[1].span()).start.column, 29u);
}

TEST(Generics, ListsAndAddsLifetimes) {
  Generics g = generics_of("<T, 'a, const N: usize, 'b, U>");
  auto names = [](const vexil::List<const GenericParam*>& params) {
    String out;
    for (const GenericParam* p : params) out += to_source(p->name) + ";";
    return out;
  };
  // Sending the expected lifetimes through lex and to_source keeps the test independent of how a
  // lifetime is spaced when printed.
  EXPECT_EQ(names(lifetimes(g)), to_source(lex("'a")) + ";" + to_source(lex("'b")) + ";");
  EXPECT_EQ(names(type_params(g)), "T;U;");

  // The new lifetime is appended as the last parameter, at index 5. It still prints before `T`,
  // because split_for_impl does the reordering.
  Generics with = with_lifetime(g, lex("'__vexil"));
  EXPECT_EQ(g.params.size(), 5u);  // the original is untouched
  ASSERT_EQ(with.params.size(), 6u);
  EXPECT_EQ(with.params[5].kind, GenericParamKind::Lifetime);
  EXPECT_TRUE(
      tokens_eq(split_for_impl(with).impl_generics, "<'a, 'b, '__vexil, T, const N: usize, U>"));
}

}  // namespace
}  // namespace vexil::syntax
