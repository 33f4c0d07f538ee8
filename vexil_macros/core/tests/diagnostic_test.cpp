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
  d.append(Diagnostic(Span{}, "at the call site"));
  EXPECT_TRUE(tokens_eq(d.render(), R"(compile_error! { "a" } compile_error! { "first one here" })"
                                    R"( ::core::compile_error! { "at the call site" })"));
}

// The compiler shows the error over the range from the path to the braces.
// A message at the user's tokens is a bare `compile_error!` whose tokens
// are all the user's, so that the compiler merges the same message of
// several derives into one; one at the call site is
// `::core::compile_error!` resolved there, where `::core` is the crate in
// every edition.
TEST(Diagnostic, PutsThePathAtTheStartAndTheLiteralAtTheEnd) {
  const auto check_braces = [](const TokenStream& out, Span end) {
    const Group* braces = out.back().group();
    ASSERT_NE(braces, nullptr);
    EXPECT_EQ(braces->delimiter, Delimiter::Brace);
    EXPECT_EQ(braces->span, end);
    EXPECT_EQ(braces->open, end);
    EXPECT_EQ(braces->close, end);
    ASSERT_EQ(braces->stream.size(), 1u);
    EXPECT_EQ(braces->stream[0].span(), end);
  };

  // At the user's tokens, also when they had been marked for resolution at
  // the call site.
  for (Span start : {Span{4}, Span{4}.resolved_at_call_site()}) {
    TokenStream out = Diagnostic(start, Span{9}, "msg").render();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(out[0].is_ident("compile_error"));
    EXPECT_TRUE(out[1].is_punct('!'));
    EXPECT_EQ(out[0].span(), Span{4});
    EXPECT_EQ(out[1].span(), Span{4});
    check_braces(out, Span{9});
  }

  // At the call site: the end too, or the start alone.
  for (Span start : {Span{}, Span{4}}) {
    const Span path = start.resolved_at_call_site();
    TokenStream out = Diagnostic(start, Span{}, "msg").render();
    ASSERT_EQ(out.size(), 8u);
    for (std::size_t i = 0; i + 1 < out.size(); ++i) EXPECT_EQ(out[i].span(), path) << i;
    // `::core::compile_error!` with both path separators joined.
    EXPECT_EQ(out[0].punct()->spacing, Spacing::Joint);
    EXPECT_EQ(out[1].punct()->spacing, Spacing::Alone);
    EXPECT_TRUE(out[2].is_ident("core"));
    EXPECT_EQ(out[3].punct()->spacing, Spacing::Joint);
    EXPECT_EQ(out[4].punct()->spacing, Spacing::Alone);
    EXPECT_TRUE(out[6].is_punct('!'));
    check_braces(out, Span{});
  }
}

// Gathered diagnostics keep each message once, in order, and without a
// frame a report is thrown; within one it is kept for the frame.
TEST(Diagnostic, ReportedMessagesAreKeptOnceInOrder) {
  DiagnosticList list;
  Diagnostic twice(Span{2}, "b");
  twice.append(Diagnostic(Span{1}, "first one here"));
  list.add(Diagnostic(Span{1}, "a"));
  list.add(twice);
  list.add(twice);
  list.add(Diagnostic(Span{3}, "b"));  // the same text elsewhere is another mistake
  EXPECT_TRUE(tokens_eq(list.render(), R"(compile_error! { "a" } compile_error! { "b" })"
                                       R"( compile_error! { "first one here" })"
                                       R"( compile_error! { "b" })"));

  EXPECT_THROW(report(Diagnostic(Span{1}, "a")), Diagnostic);
  EXPECT_THROW(report(list), Diagnostic);
  EXPECT_NO_THROW(report(DiagnosticList{}));
  {
    ReportedDiagnostics reported;
    report(Diagnostic(Span{1}, "a"));
    report(list);
    EXPECT_EQ(reported.list().messages().size(), 4u);
  }
  EXPECT_THROW(report(Diagnostic(Span{1}, "a")), Diagnostic);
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
