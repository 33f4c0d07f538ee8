/*
 * Lexes short sources and checks what the cursor takes, what it leaves and which diagnostic it
 * throws. Lookahead gathers the alternatives a caller has tried and words one error from them,
 * while the parse operations consume tokens or fail at the offending one. The multi-token tests go
 * through check_take, which compares both the taken tokens and the rest. The later tests build
 * invisible groups by hand, since lexed text has no way to write them, and check which operations
 * look inside and which keep the group whole.
 */
#include "syntax/cursor.h"

#include <functional>
#include <string>

#include "base/error.h"
#include "base/list.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

using testing::describe;
using testing::diagnostic_of;
using testing::tokens_eq;

TEST(Lookahead, NamesEveryAlternativeTestedInOrder) {
  // The wording depends on how many alternatives were tried: one stands alone, two are joined with
  // `or`, and three or more become a `one of` list. At the end of a whole stream there is no token
  // to point at, so the position is `0:0`.
  struct Case {
    const char* source;
    vexil::List<const char*> keywords;
    bool also_literals = false;  // then tests `=`, a string and a boolean too
    const char* expected;
  } cases[] = {
      {.source = "x", .keywords = {"a"}, .expected = "1:1: expected `a`"},
      {.source = "x", .keywords = {"a", "b"}, .expected = "1:1: expected `a` or `b`"},
      {.source = "  x",
       .keywords = {"a", "b", "c"},
       .expected = "1:3: expected one of: `a`, `b`, `c`"},
      {.source = "7",
       .keywords = {"a"},
       .also_literals = true,
       .expected = "1:1: expected one of: `a`, `=`, string literal, boolean literal"},
      {.source = "",
       .keywords = {"a", "b"},
       .expected = "0:0: unexpected end of input, expected `a` or `b`"},
      {.source = "", .keywords = {"a"}, .expected = "0:0: unexpected end of input, expected `a`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SourceMap map;
    TokenStream tokens = lex(c.source, map);
    Cursor cursor(tokens);
    Lookahead la(cursor);
    for (const char* kw : c.keywords) {
      // The second argument is the label for the message, passed with its own backquotes; literal
      // kinds get theirs without any. The peek must fail here, as no source contains a listed
      // keyword.
      EXPECT_FALSE(la.peek_ident(kw, String("`") + kw + "`"));
    }
    if (c.also_literals) {
      EXPECT_FALSE(la.peek_punct('='));
      EXPECT_FALSE(la.peek_lit_str());
      EXPECT_FALSE(la.peek_lit_bool());
    }
    // Asked for after the last peek, so that the message covers each alternative tried above.
    EXPECT_EQ(describe(la.error(), map), c.expected);
  }
}

TEST(Lookahead, AtTheEndOfAGroupPointsAtItsCloser) {
  SourceMap map;
  TokenStream tokens = lex("f( )", map);
  const Group& g = *tokens[1].group();
  // The closer passed as second argument is where an end-of-input error is placed. In `f( )` that
  // is the `)` at column 4; the cursor over a whole stream above has none and reports `0:0`.
  Cursor cursor(g.stream, g.close);
  Lookahead la(cursor);
  EXPECT_FALSE(la.peek_ident("a", "`a`"));
  EXPECT_EQ(describe(la.error(), map), "1:4: unexpected end of input, expected `a`");
}

TEST(Cursor, SingleTokenFailures) {
  // Each row runs one operation on a fresh cursor. A keyword gets a message of its own from
  // parse_ident, but its raw form `r#fn` is accepted as an identifier. Byte and C strings do not
  // count as string literals, and a quoted `"true"` is not a boolean.
  struct Case {
    const char* source;
    std::function<void(Cursor&)> parse;
    const char* expected;
  } cases[] = {
      {.source = "fn",
       .parse = [](Cursor& c) { c.parse_ident(); },
       .expected = "1:1: expected identifier, found keyword `fn`"},
      {.source = "_",
       .parse = [](Cursor& c) { c.parse_ident(); },
       .expected = "1:1: expected identifier"},
      {.source = "1",
       .parse = [](Cursor& c) { c.parse_any_ident(); },
       .expected = "1:1: expected identifier"},
      {.source = "x",
       .parse = [](Cursor& c) { c.parse_punct('='); },
       .expected = "1:1: expected `=`"},
      {.source = "self",
       .parse = [](Cursor& c) { c.parse_keyword("crate"); },
       .expected = "1:1: expected `crate`"},
      {.source = ": x",
       .parse = [](Cursor& c) { c.parse_path_sep(); },
       .expected = "1:1: expected `::`"},
      {.source = "b\"x\"",
       .parse = [](Cursor& c) { c.parse_lit_str(); },
       .expected = "1:1: expected string literal"},
      {.source = "c\"x\"",
       .parse = [](Cursor& c) { c.parse_lit_str(); },
       .expected = "1:1: expected string literal"},
      {.source = "\"true\"",
       .parse = [](Cursor& c) { c.parse_lit_bool(); },
       .expected = "1:1: expected boolean literal"},
      {.source = "[x]",
       .parse = [](Cursor& c) { c.parse_group(Delimiter::Parenthesis); },
       .expected = "1:1: expected parentheses"},
      {.source = "(x)",
       .parse = [](Cursor& c) { c.parse_group(Delimiter::Brace); },
       .expected = "1:1: expected curly braces"},
      {.source = "a",
       .parse = [](Cursor& c) { c.parse_lifetime(); },
       .expected = "1:1: expected lifetime"},
      {.source = ", u8",
       .parse = [](Cursor& c) { c.parse_type(); },
       .expected = "1:1: expected type"},
      {.source = "",
       .parse = [](Cursor& c) { c.parse_type(); },
       .expected = "0:0: unexpected end of input, expected type"},
      {.source = "a b",
       .parse =
           [](Cursor& c) {
             // Takes `a` first, so that expect_end meets the leftover `b` at column 3.
             c.parse_ident();
             c.expect_end();
           },
       .expected = "1:3: unexpected token"},
      // Accepted forms, for contrast.
      {.source = "r#fn", .parse = [](Cursor& c) { c.parse_ident(); }, .expected = "no diagnostic"},
      {.source = "r#\"x\"# \"y\"",
       .parse =
           [](Cursor& c) {
             // The second call shows that the first one moved past the whole raw string and
             // stopped at the next literal.
             c.parse_lit_str();
             c.parse_lit_str();
           },
       .expected = "no diagnostic"},
      {.source = "false",
       .parse = [](Cursor& c) { EXPECT_FALSE(c.parse_lit_bool()); },
       .expected = "no diagnostic"},
      {.source = "'static",
       .parse =
           [](Cursor& c) {
             // The expect_end call shows that nothing of `'static` is left behind.
             c.parse_lifetime();
             c.expect_end();
           },
       .expected = "no diagnostic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    SourceMap map;
    TokenStream tokens = lex(c.source, map);
    Cursor cursor(tokens);
    // Rows that succeed yield the text `no diagnostic`. That alone says nothing about a returned
    // value, which is why the row for `false` checks it inside its own lambda.
    EXPECT_EQ(diagnostic_of([&] { c.parse(cursor); }, map), c.expected);
  }
}

// One multi-token operation on `source`: what it took and what it left, or
// its diagnostic.
struct TakeCase {
  const char* source;
  const char* taken = "";
  const char* rest = "";
  // A row that sets this leaves `taken` and `rest` unused, because check_take stops after
  // comparing the error.
  const char* error = "no diagnostic";
};

// Runs one Cursor operation, given as a member pointer so that paths, visibilities and types share
// the same checks.
void check_take(const TakeCase& c, TokenStream (Cursor::*parse)()) {
  SCOPED_TRACE(c.source);
  SourceMap map;
  TokenStream tokens = lex(c.source, map);
  Cursor cursor(tokens);
  TokenStream taken;
  EXPECT_EQ(diagnostic_of([&] { taken = (cursor.*parse)(); }, map), c.error);
  // Converted to String to compare the characters, not the pointers. What the cursor holds after a
  // failure is not checked.
  if (String(c.error) != "no diagnostic") return;
  EXPECT_TRUE(tokens_eq(taken, c.taken));
  // Taken out of their context, the tokens end detached: a last `>` that
  // was joined to the input's next `>` must not join new code's next token.
  if (!taken.empty() && taken.back().punct() != nullptr) {
    EXPECT_EQ(taken.back().punct()->spacing, Spacing::Alone);
  }
  // Comes last because it drains the cursor; it shows that the operation stopped at the right
  // token.
  EXPECT_TRUE(tokens_eq(cursor.parse_rest(), c.rest));
}

TEST(Cursor, ParsePathStopsAfterThePath) {
  // A path goes on through `::` and generic arguments and stops at the first token that cannot
  // continue it. In `a<B, C<D>>::e(x)` the two closing `>` end the inner and outer lists, `::e`
  // continues, and `(x)` is left. In `Box<dyn Fn() -> u8>` the `>` of the arrow closes nothing.
  // After `::` an identifier is required, so `a::*` fails at column 4.
  TakeCase cases[] = {
      {.source = "a::b::c rest", .taken = "a::b::c", .rest = "rest"},
      {.source = "::a = 1", .taken = "::a", .rest = "= 1"},
      {.source = "crate::x::Self", .taken = "crate::x::Self"},
      {.source = "super::self::x", .taken = "super::self::x"},
      {.source = "r#type::x", .taken = "r#type::x"},
      {.source = "a<B, C<D>>::e(x)", .taken = "a<B, C<D>>::e", .rest = "(x)"},
      {.source = "a::<B>::c = 1", .taken = "a::<B>::c", .rest = "= 1"},
      {.source = "Box<dyn Fn() -> u8>, x", .taken = "Box<dyn Fn() -> u8>", .rest = ", x"},
      {.source = "serde(rename)", .taken = "serde", .rest = "(rename)"},
      {.source = "a: b", .taken = "a", .rest = ": b"},
      {.source = "a::*", .error = "1:4: expected identifier"},
      {.source = "fn", .error = "1:1: expected identifier, found keyword `fn`"},
      {.source = "a::", .error = "0:0: unexpected end of input, expected identifier"},
      {.source = "a<b", .error = "0:0: unexpected end of input, expected `>`"},
  };
  for (const TakeCase& c : cases) check_take(c, &Cursor::parse_path);
}

TEST(Cursor, ParseVisibilityTellsRestrictionsFromTupleFieldTypes) {
  // Parentheses belong to the visibility when they hold `crate`, `self` or `super` alone, or start
  // with `in`. In `pub (crate::A)` more follows `crate`, so the group is left as a tuple field
  // list. With no `pub` the result is empty and no error is raised. After `in` the whole group
  // must be one path: `pub(in a b)` fails at the `b` in column 10.
  TakeCase cases[] = {
      {.source = "x", .taken = "", .rest = "x"},
      {.source = "pub x", .taken = "pub", .rest = "x"},
      {.source = "pub(crate) x", .taken = "pub(crate)", .rest = "x"},
      {.source = "pub(self) x", .taken = "pub(self)", .rest = "x"},
      {.source = "pub(super) x", .taken = "pub(super)", .rest = "x"},
      {.source = "pub(in a::b) x", .taken = "pub(in a::b)", .rest = "x"},
      {.source = "pub (A, B)", .taken = "pub", .rest = "(A, B)"},
      {.source = "pub (crate::A)", .taken = "pub", .rest = "(crate::A)"},
      {.source = "pub (u8)", .taken = "pub", .rest = "(u8)"},
      {.source = "pub(in) x", .error = "1:7: unexpected end of input, expected identifier"},
      {.source = "pub(in a b) x", .error = "1:10: unexpected token"},
  };
  for (const TakeCase& c : cases) check_take(c, &Cursor::parse_visibility);
}

TEST(Cursor, ParseTypeEndsAtTopLevelSeparators) {
  // A comma, semicolon, `=` or unmatched `>` ends the type, but just outside angle brackets and
  // delimited groups. In `Vec<u8>> x` the first `>` closes the bracket opened after `Vec` and the
  // second has no opener, so it is left. In `Iterator<Item = u8> = x` the first `=` is inside the
  // brackets and is taken; the second ends the type.
  TakeCase cases[] = {
      // The final `>` comes out Alone: it must not join what follows it later.
      {.source = "Vec<HashMap<K, V>>, x", .taken = "Vec<HashMap<K, V>>", .rest = ", x"},
      {.source = "fn(A) -> B; x", .taken = "fn(A) -> B", .rest = "; x"},
      {.source = "Box<dyn Fn(u8) -> Result<(), E>>, x",
       .taken = "Box<dyn Fn(u8) -> Result<(), E>>",
       .rest = ", x"},
      {.source = "<T as Trait<A, B>>::Out, x", .taken = "<T as Trait<A, B>>::Out", .rest = ", x"},
      {.source = "&'a mut T", .taken = "&'a mut T"},
      {.source = "[u8; 4], x", .taken = "[u8; 4]", .rest = ", x"},
      {.source = "m!(a, b), x", .taken = "m!(a, b)", .rest = ", x"},
      {.source = "impl Fn() -> u8 + Send, x", .taken = "impl Fn() -> u8 + Send", .rest = ", x"},
      {.source = "dyn A + B", .taken = "dyn A + B"},
      {.source = "(A, B), x", .taken = "(A, B)", .rest = ", x"},
      // A `>` closing an enclosing angle bracket, or the `=` of a default.
      {.source = "u8> x", .taken = "u8", .rest = "> x"},
      {.source = "Vec<u8>> x", .taken = "Vec<u8>", .rest = "> x"},
      {.source = "usize = 3", .taken = "usize", .rest = "= 3"},
      {.source = "Iterator<Item = u8> = x", .taken = "Iterator<Item = u8>", .rest = "= x"},
  };
  for (const TakeCase& c : cases) check_take(c, &Cursor::parse_type);
}

// An invisible group around `tokens`, as the compiler leaves around a
// macro_rules fragment.
TokenTree invisible(TokenStream tokens) {
  // Read before the stream is moved into the group below. An empty group has no first token to
  // borrow a span from, so it falls back to the call site.
  Span s = tokens.empty() ? Span::call_site() : tokens.front().span();
  return Group{Delimiter::None, std::move(tokens), s, s, s};
}

TEST(Cursor, SingleTokenOperationsEnterInvisibleGroups) {
  SourceMap map;
  // ⟦a⟧ = ⟦⟦"s"⟧⟧ , ⟦⟧ ⟦true⟧ ⟦b⟧ c
  TokenStream tokens = {
      invisible(lex("a", map)), lex("=", map)[0], invisible({invisible(lex("\"s\"", map))}),
      lex(",", map)[0],         invisible({}),    invisible(lex("true", map)),
      invisible(lex("b", map)), lex("c", map)[0]};
  Cursor c(tokens);
  EXPECT_EQ(c.parse_ident().text, "a");
  c.parse_punct('=');
  // The string sits two groups deep; the peek sees it without consuming it, and the parse that
  // follows takes the same token.
  EXPECT_TRUE(c.peek_lit_str());
  EXPECT_EQ(c.parse_lit_str().text, "\"s\"");
  c.parse_punct(',');
  // The empty group after the comma is skipped on the way to `true`.
  EXPECT_TRUE(c.parse_lit_bool());
  EXPECT_EQ(c.parse_ident().text, "b");
  EXPECT_EQ(c.parse_ident().text, "c");
  EXPECT_TRUE(c.at_end());

  // Only empty invisible groups left: at the end.
  TokenStream empty = {invisible({}), invisible({invisible({})})};
  // Emptiness is judged through nesting: a group that holds just an empty group counts as nothing
  // too.
  EXPECT_TRUE(Cursor(empty).at_end());
}

TEST(Cursor, PeekLooksIntoAnInvisibleGroupThatNextTakesWhole) {
  SourceMap map;
  TokenStream tokens = {invisible(lex("a b", map))};
  Cursor c(tokens);
  EXPECT_TRUE(c.peek_ident("a"));
  EXPECT_TRUE(c.peek()->is_ident("a"));
  // Positions count inside the group, so the token after `a` is `b`.
  EXPECT_TRUE(c.peek_nth(1)->is_ident("b"));
  EXPECT_TRUE(c.peek_raw()->is_group(Delimiter::None));
  // After peeking `a`, next does not return `a` but the whole group, so `b` goes with it and the
  // cursor is at its end. A caller that wants the single token needs one of the parse operations.
  EXPECT_TRUE(c.next().is_group(Delimiter::None));
  EXPECT_TRUE(c.at_end());
  // A failure inside points at the inner token.
  Cursor d(tokens);
  EXPECT_EQ(diagnostic_of([&] { d.parse_punct('='); }, map), "1:1: expected `=`");
}

TEST(Cursor, TypeAndPathKeepAnInvisibleGroupWhole) {
  SourceMap map;
  TokenStream tokens = {invisible(lex("Vec<u8>", map)), lex(",", map)[0],
                        invisible(lex("a::b", map)), lex("(x)", map)[0]};
  Cursor c(tokens);
  TokenStream ty = c.parse_type();
  // One token, the group itself, rather than the separate tokens of `Vec<u8>`. The path below
  // behaves the same way and still stops before the parentheses.
  ASSERT_EQ(ty.size(), 1u);
  EXPECT_TRUE(ty[0].is_group(Delimiter::None));
  c.parse_punct(',');
  TokenStream path = c.parse_path();
  ASSERT_EQ(path.size(), 1u);
  EXPECT_TRUE(path[0].is_group(Delimiter::None));
  EXPECT_TRUE(c.peek_group(Delimiter::Parenthesis));
}

TEST(Cursor, VisibilityFragmentsAreReadThrough) {
  SourceMap map;
  TokenStream tokens = {invisible(lex("pub(crate)", map)), invisible({}), lex("enum", map)[0]};
  Cursor c(tokens);
  EXPECT_TRUE(tokens_eq(c.parse_visibility(), "pub(crate)"));
  // The empty group stands for an omitted visibility: the result is empty, and `enum` is still the
  // next thing to be read.
  EXPECT_TRUE(tokens_eq(c.parse_visibility(), ""));
  c.parse_keyword("enum");
  EXPECT_TRUE(c.at_end());
}

TEST(Cursor, NextAtTheEndIsAProgrammingError) {
  TokenStream tokens;
  Cursor c(tokens);
  // The exception is InternalError rather than a Diagnostic, since no user input is at fault.
  // Callers must check for the end before calling next.
  EXPECT_THROW(c.next(), InternalError);
}

}  // namespace
}  // namespace vexil::syntax
