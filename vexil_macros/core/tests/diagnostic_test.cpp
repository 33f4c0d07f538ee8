#include "syntax/diagnostic.h"

#include <string>

#include "syntax/lex.h"
#include "syntax/literal.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

using testing::describe;
using testing::tokens_eq;

TEST(Diagnostic, RendersOneCompileErrorPerMessageInOrder) {
  Diagnostic d(Span{1}, Span{2}, "a");
  d.append(Diagnostic(Span{3}, "first one here"));
  EXPECT_TRUE(tokens_eq(
      d.render(), R"(::core::compile_error! { "a" } ::core::compile_error! { "first one here" })"));
}

// The compiler shows the error over the range from the path to the braces.
// Every token resolves as at the call site, where `::core` is the crate in
// every edition (at the user's own tokens, a 2015 crate reads it as a module
// of its root).
TEST(Diagnostic, PutsThePathAtTheStartAndTheLiteralAtTheEnd) {
  Span start = Span{4}.resolved_at_call_site();
  Span end = Span{9}.resolved_at_call_site();
  ASSERT_EQ(start.position(), 4u);
  ASSERT_NE(start, Span{4});
  TokenStream out = Diagnostic(Span{4}, Span{9}, "msg").render();
  ASSERT_EQ(out.size(), 8u);
  for (std::size_t i = 0; i + 1 < out.size(); ++i) EXPECT_EQ(out[i].span(), start) << i;
  // `::core::compile_error!` with both path separators joined.
  EXPECT_EQ(out[0].punct()->spacing, Spacing::Joint);
  EXPECT_EQ(out[1].punct()->spacing, Spacing::Alone);
  EXPECT_EQ(out[3].punct()->spacing, Spacing::Joint);
  EXPECT_EQ(out[4].punct()->spacing, Spacing::Alone);
  EXPECT_TRUE(out[6].is_punct('!'));
  const Group* braces = out.back().group();
  ASSERT_NE(braces, nullptr);
  EXPECT_EQ(braces->delimiter, Delimiter::Brace);
  EXPECT_EQ(braces->span, end);
  EXPECT_EQ(braces->open, end);
  EXPECT_EQ(braces->close, end);
  ASSERT_EQ(braces->stream.size(), 1u);
  EXPECT_EQ(braces->stream[0].span(), end);
}

TEST(Diagnostic, EscapesTheMessage) {
  String message = "expected `\"` or `\\`\nhere";
  TokenStream out = Diagnostic(Span{}, message).render();
  const Literal* literal = out.back().group()->stream[0].literal();
  ASSERT_NE(literal, nullptr);
  EXPECT_EQ(string_value(*literal), message);
}

TEST(Diagnostic, SpansFromTheFirstToTheLastToken) {
  SourceMap map;
  TokenStream tokens = lex("pub enum E {\n  A\n}", map);
  Diagnostic d = Diagnostic::spanning(tokens, "not here");
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].start, tokens.front().span());
  EXPECT_EQ(d.messages()[0].end, tokens.back().span());
  EXPECT_EQ(map.range(d.messages()[0].end).end.line, 3u);
  EXPECT_EQ(describe(d, map), "1:1: not here");

  Diagnostic one = Diagnostic::spanning(*tokens[2].ident(), "name");
  EXPECT_EQ(describe(one, map), "1:10: name");
  EXPECT_EQ(one.messages()[0].end, tokens[2].span());

  Diagnostic none = Diagnostic::spanning(TokenStream{}, "empty");
  EXPECT_EQ(none.messages()[0].start, Span::call_site());
  EXPECT_EQ(none.messages()[0].end, Span::call_site());
}

}  // namespace
}  // namespace vexil::syntax
