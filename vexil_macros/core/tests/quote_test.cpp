#include "syntax/quote.h"

#include <stdexcept>

#include "syntax/literal.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

using testing::tokens_eq;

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

TEST(Quote, UnboundOrUnusedPlaceholdersAreProgrammingErrors) {
  EXPECT_THROW(quote("a #missing"), std::logic_error);
  EXPECT_THROW(quote("a", {{"extra", TokenStream{}}}), std::logic_error);
}

TEST(Quote, JoinHelpers) {
  std::vector<TokenStream> items = {lex("a"), lex("b::c"), lex("d")};
  EXPECT_TRUE(tokens_eq(join_comma(items), "a, b::c, d"));
  EXPECT_TRUE(tokens_eq(join_comma({}), ""));
  EXPECT_TRUE(tokens_eq(concat(items), "a b::c d"));
}

}  // namespace
}  // namespace vexil::syntax
