#include "syntax/quote.h"

#include <functional>
#include <string>
#include <type_traits>

#include "base/error.h"
#include "base/list.h"
#include "base/str.h"
#include "syntax/literal.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

using testing::tokens_eq;

// Only constants can be template text: user text cannot become a template.
static_assert(std::is_constructible_v<Template, const char (&)[4]>);
static_assert(!std::is_constructible_v<Template, String>);
static_assert(!std::is_constructible_v<Template, StringView>);
static_assert(!std::is_constructible_v<Template, const char*>);

TEST(Quote, FillsPlaceholdersInsideGroupsAndKeepsBoundSpans) {
  SourceMap map;
  TokenStream name = lex("Color", map);
  TokenStream out = quote(R"(
      #[allow(clippy::use_self)]
      impl #krate::Trait for #name { fn f() -> [u8; 1] { [#n] } }
  )",
                          {{"krate", quote("::vexil")}, {"name", name}, {"n", usize_literal(1)}});
  EXPECT_TRUE(tokens_eq(out, R"(#[allow(clippy::use_self)]
      impl ::vexil::Trait for Color { fn f() -> [u8; 1] { [1usize] } })"));
  // The bound identifier keeps its span; template tokens are at the call site.
  bool found = false;
  for (const TokenTree& t : out) {
    if (t.is_ident("Color")) {
      EXPECT_EQ(t.span(), name[0].span());
      found = true;
    } else if (!t.is_group(Delimiter::Bracket)) {
      EXPECT_EQ(t.span(), Span::call_site());
    }
  }
  EXPECT_TRUE(found);
}

TEST(Quote, EmptyBindingsVanish) {
  EXPECT_TRUE(tokens_eq(quote("impl #g X #w {}", {{"g", TokenStream{}}, {"w", TokenStream{}}}),
                        "impl X {}"));
}

TEST(Quote, MistakesInTemplatesAreProgrammingErrors) {
  vexil::List<TokenStream> two = {lex("a"), lex("b")};
  vexil::List<TokenStream> three = {lex("a"), lex("b"), lex("c")};
  const std::function<TokenStream()> mistakes[] = {
      [] { return quote("a #missing"); },
      [] {
        return quote("a", {{"extra", TokenStream{}}});
      },
      // Templates that do not lex must not surface as the user's error.
      [] { return quote("struct S {"); },
      [] {
        return quote("fn is_#name() {}", {{"name", lex("a")}});
      },
      // `#` is a placeholder, a repetition or an attribute, nothing else.
      [] { return quote("match x { # }"); },
      [] { return quote("a #1"); },
      [] {
        return quote("#(#xs)", {{"xs", vexil::List<TokenStream>{}}});
      },
      [] { return quote("#(a)*"); },
      [&] {
        return quote("#(#xs #ys)*", {{"xs", two}, {"ys", three}});
      },
      [&] {
        return quote("#xs", {{"xs", two}});
      },
      [&] {
        return quote("#(#(#xs)*)*", {{"xs", two}});
      },
  };
  for (const auto& mistake : mistakes) EXPECT_THROW(mistake(), InternalError);
}

TEST(Quote, RepetitionsIterateListsAndRepeatSingleStreams) {
  vexil::List<TokenStream> names = {lex("A"), lex("B"), lex("C")};
  vexil::List<TokenStream> values = {lex("1"), lex("2"), lex("3")};
  TokenStream ty = lex("E");
  EXPECT_TRUE(tokens_eq(quote("match x { #(#ty::#names => #values,)* }",
                              {{"ty", ty}, {"names", names}, {"values", values}}),
                        "match x { E::A => 1, E::B => 2, E::C => 3, }"));
  EXPECT_TRUE(tokens_eq(quote("[#(#values),*]", {{"values", values}}), "[1, 2, 3]"));
  EXPECT_TRUE(tokens_eq(quote("[#(#values),*]", {{"values", vexil::List<TokenStream>{}}}), "[]"));
  // `#[...]` inside a repetition stays an attribute.
  EXPECT_TRUE(tokens_eq(quote("#(#[doc = #values] struct S;)*", {{"values", values}}),
                        "#[doc = 1] struct S; #[doc = 2] struct S; #[doc = 3] struct S;"));
}

TEST(Quote, PlaceholderIsATokenBoundaryWhateverIsBound) {
  // The template's `:` was lexed as joined to the `#` that follows it.
  EXPECT_TRUE(tokens_eq(quote("struct S { a:#ty }", {{"ty", lex("::core::X")}}),
                        "struct S { a: ::core::X }"));
  EXPECT_TRUE(
      tokens_eq(quote("x =#(#v)*", {{"v", vexil::List<TokenStream>{lex("=1")}}}), "x = =1"));
  // A bound stream whose last punctuation was joined to its old neighbour
  // does not join the template's next token.
  TokenStream minus = {Punct{'-', Spacing::Joint, Span::call_site()}};
  EXPECT_TRUE(tokens_eq(quote("a #op> b", {{"op", minus}}), "a - > b"));
}

TEST(Quote, SharedBindingsMayGoUnused) {
  Shared shared{{"name", lex("Color")}, {"krate", lex("::vexil")}};
  EXPECT_TRUE(tokens_eq(quote("impl #krate::T for #name { #body }", shared, {{"body", lex("x")}}),
                        "impl ::vexil::T for Color { x }"));
  EXPECT_TRUE(tokens_eq(quote("struct #name;", shared), "struct Color;"));
  EXPECT_THROW(quote("#name", shared, {{"unused", lex("x")}}), InternalError);
  // Shared bindings keep copies of single tokens too; a list cannot be shared.
  const Ident name{"Shade", Span::call_site()};
  EXPECT_TRUE(tokens_eq(quote("struct #name;", Shared{{"name", name}}), "struct Shade;"));
  EXPECT_THROW(Shared({{"names", vexil::List<TokenStream>{lex("A")}}}), InternalError);
}

TEST(Quote, OwnedBindingsAreMovedAndReferencedOnesKept) {
  TokenStream kept = lex("a b");
  TokenStream out = quote("#x #x #y", {{"x", kept}, {"y", lex("c")}});
  EXPECT_TRUE(tokens_eq(out, "a b a b c"));
  EXPECT_TRUE(tokens_eq(kept, "a b"));
  // An owned binding used more than once is copied, not moved away at its
  // first use.
  EXPECT_TRUE(tokens_eq(quote("#x #x", {{"x", lex("a b")}}), "a b a b"));
  EXPECT_TRUE(tokens_eq(
      quote("#(#xs #xs)*", {{"xs", vexil::List<TokenStream>{lex("a"), lex("b")}}}), "a a b b"));
}

// Each stream a template fills is sized once, from the template and what
// is bound: no room left over and, as it grew once, none copied twice.
TEST(Quote, FilledStreamsAreSizedOnce) {
  const Shared shared{{"name", lex("Color")}};
  const vexil::List<TokenStream> names = {lex("A"), lex("B::b")};
  TokenStream out = quote("impl #name { #(#names => [#names]),* } #body", shared,
                          {{"names", names}, {"body", lex("x y")}});
  EXPECT_TRUE(tokens_eq(out, "impl Color { A => [A], B::b => [B::b] } x y"));
  EXPECT_EQ(out.capacity(), out.size());
  const TokenStream& body = out[2].group()->stream;
  EXPECT_EQ(body.capacity(), body.size());
  // `A`, `=`, `>`, then the bracket.
  ASSERT_TRUE(body[3].is_group(Delimiter::Bracket));
  EXPECT_EQ(body[3].group()->stream.capacity(), 1u);
  // A moved stream that comes first fills the room made for it.
  out = quote("#body;", {{"body", lex("x y")}});
  EXPECT_TRUE(tokens_eq(out, "x y;"));
  EXPECT_EQ(out.capacity(), out.size());
}

TEST(Quote, JoinHelpers) {
  vexil::List<TokenStream> items = {lex("a"), lex("b::c"), lex("d")};
  EXPECT_TRUE(tokens_eq(join_comma(items), "a, b::c, d"));
  EXPECT_TRUE(tokens_eq(join_comma({}), ""));
  EXPECT_TRUE(tokens_eq(concat(items), "a b::c d"));
}

}  // namespace
}  // namespace vexil::syntax
