/*
 * Checks the two directions between string values and Rust literal text, and that they agree.
 * string_value reads the text of a literal into the value it denotes, string_literal writes a
 * value as literal text, and the round-trip test sends values through string_literal, lex and
 * string_value in that order. The last test covers number literals and the reading of boolean
 * tokens.
 */
#include "syntax/literal.h"

#include <string>

#include "base/error.h"
#include "base/optional.h"
#include "base/str.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

using namespace std::string_view_literals;

// An empty Optional means that string_value must refuse the text; this differs from a value that
// holds an empty string, as for `""`.
struct ValueCase {
  StringView text;
  Optional<StringView> value;
};

TEST(StringValue, ResolvesEscapesAndRawStrings) {
  const ValueCase cases[] = {
      {.text = R"("plain é")", .value = "plain é"_sv},
      {.text = R"("")", .value = ""_sv},
      {.text = R"("\n\r\t\\\0\'\"")", .value = "\n\r\t\\\0'\""_sv},
      {.text = R"("\x41\x7F\x00")", .value = "A\x7F\0"_sv},
      {.text = R"("\u{48}\u{e9}\u{1F600}\u{10FFFF}")", .value = "H\u00e9\U0001F600\U0010FFFF"_sv},
      {.text = R"("\u{1_F6_0_0}")", .value = "\U0001F600"_sv},
      {.text = R"("\u{000041}")", .value = "A"_sv},
      // A line continuation drops the newline and all whitespace after it.
      {.text = "\"a\\\n   \t b\"", .value = "ab"_sv},
      {.text = "\"a\\\n\n  \r\n b\\\r\n  c\"", .value = "abc"_sv},
      {.text = "\"a\r\nb\"", .value = "a\nb"_sv},
      {.text = R"(r"a\n")", .value = R"(a\n)"_sv},
      {.text = R"##(r#"a "b" c"#)##", .value = R"(a "b" c)"_sv},
      {.text = R"###(r##"x"#y"##)###", .value = R"(x"#y)"_sv},
      {.text = R"(r"")", .value = ""_sv},
      {.text = "r\"a\r\nb\"", .value = "a\nb"_sv},
      // Invalid escapes, a bare CR and unterminated bodies.
      {.text = R"("\x80")", .value = none},
      {.text = R"("\x4")", .value = none},
      {.text = R"("\xG0")", .value = none},
      {.text = R"("\u{}")", .value = none},
      {.text = R"("\u{1234567}")", .value = none},
      {.text = R"("\u{D800}")", .value = none},
      {.text = R"("\u{110000}")", .value = none},
      {.text = R"("\u{_1}")", .value = none},
      {.text = R"("\u1234")", .value = none},
      {.text = R"("\u{12")", .value = none},
      {.text = R"("\q")", .value = none},
      {.text = R"("a\")", .value = none},
      {.text = "\"a\rb\"", .value = none},
      {.text = "r\"a\rb\"", .value = none},
      {.text = R"(r#"a")", .value = none},
      {.text = R"##(r#"a"#"#)##", .value = none},
      // Other literal kinds and suffixed strings.
      {.text = R"("a"suffix)", .value = none},
      {.text = R"(r"a"x)", .value = none},
      {.text = R"(b"a")", .value = none},
      {.text = R"(br"a")", .value = none},
      {.text = R"(c"a")", .value = none},
      {.text = "'a'", .value = none},
      {.text = "1", .value = none},
      {.text = "r", .value = none},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The Literal is built straight from the text, so malformed bodies such as an unterminated
    // string reach string_value without having to pass the lexer first.
    Optional<String> value = string_value(Literal{String(c.text), Span{}});
    if (c.value) {
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(*value, *c.value);
    } else {
      // The streamed *value is evaluated when the expectation fails, which is when there is a
      // value to show.
      EXPECT_FALSE(value.has_value()) << *value;
    }
  }
}

TEST(StringLiteral, EscapesWhatTheCompilerWouldReadDifferently) {
  struct Case {
    StringView value;
    StringView text;
  };
  const Case cases[] = {
      {.value = "plain", .text = R"("plain")"},
      {.value = "a\"b\\c", .text = R"("a\"b\\c")"},
      {.value = "\n\r\t\0"sv, .text = R"("\n\r\t\0")"},
      {.value = "\x01\x1f\x7f", .text = R"("\u{1}\u{1f}\u{7f}")"},
      {.value = "é 名 \U0001F600 '", .text = "\"é 名 \U0001F600 '\""},
      {.value = "\u0085\u202e", .text = R"("\u{85}\u{202e}")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // An explicit span, to show that the literal takes the span it is given.
    Literal literal = string_literal(c.value, Span{3});
    EXPECT_EQ(literal.text, c.text);
    EXPECT_EQ(literal.span, Span{3});
  }
  // 0xC3 begins a two-byte UTF-8 sequence that ends here, so the value is not valid UTF-8.
  EXPECT_THROW(string_literal("\xC3"), InternalError);
}

TEST(StringLiteral, RoundTripsThroughTheLexerAndStringValue) {
  const StringView values[] = {
      "",     "\"", "\\",   "\\\"",          "a\\\nb",
      "\r\n", "{}", "#\"#", "\0\x01 \x7f"sv, "\u2028 é \U0010FFFF",
  };
  for (StringView v : values) {
    SCOPED_TRACE(v);
    Literal literal = string_literal(v);
    TokenStream relexed = lex(literal.text);
    // A quote left unescaped would end the literal early and leave further tokens. The check must
    // stop the test, because the next lines index the stream.
    ASSERT_EQ(relexed.size(), 1u);
    ASSERT_NE(relexed[0].literal(), nullptr);
    EXPECT_EQ(relexed[0].literal()->text, literal.text);
    EXPECT_EQ(string_value(literal), Optional<String>(String(v)));
  }
}

TEST(Literal, NumbersAndBooleans) {
  EXPECT_EQ(usize_literal(3).text, "3usize");
  // This is 2^64 - 1, the largest 64-bit unsigned value; it must be written in full and not as a
  // negative number.
  EXPECT_EQ(usize_literal(18446744073709551615u).text, "18446744073709551615usize");
  EXPECT_EQ(unsuffixed_literal(0).text, "0");
  EXPECT_EQ(usize_literal(3).span, Span::call_site());
  TokenStream tokens = lex("true false r#true x 1 \"true\"");
  EXPECT_EQ(bool_value(tokens[0]), true);
  EXPECT_EQ(bool_value(tokens[1]), false);
  // From index 2 on come `r#true`, `x`, `1` and the string "true"; the raw identifier and the
  // string spell the word but are not booleans.
  for (std::size_t i = 2; i < tokens.size(); ++i) EXPECT_EQ(bool_value(tokens[i]), none);
}

}  // namespace
}  // namespace vexil::syntax
