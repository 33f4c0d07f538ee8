#include "syntax/literal.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "test_support.h"

namespace vexil::syntax {
namespace {

using namespace std::string_view_literals;

struct ValueCase {
  std::string_view text;
  std::optional<std::string_view> value;
};

TEST(StringValue, ResolvesEscapesAndRawStrings) {
  const ValueCase cases[] = {
      {.text = R"("plain é")", .value = "plain é"},
      {.text = R"("")", .value = ""},
      {.text = R"("\n\r\t\\\0\'\"")", .value = "\n\r\t\\\0'\""sv},
      {.text = R"("\x41\x7F\x00")", .value = "A\x7F\0"sv},
      {.text = R"("\u{48}\u{e9}\u{1F600}\u{10FFFF}")", .value = "H\u00e9\U0001F600\U0010FFFF"},
      {.text = R"("\u{1_F6_0_0}")", .value = "\U0001F600"},
      {.text = R"("\u{000041}")", .value = "A"},
      // A line continuation drops the newline and all whitespace after it.
      {.text = "\"a\\\n   \t b\"", .value = "ab"},
      {.text = "\"a\\\n\n  \r\n b\\\r\n  c\"", .value = "abc"},
      {.text = "\"a\r\nb\"", .value = "a\nb"},
      {.text = R"(r"a\n")", .value = R"(a\n)"},
      {.text = R"##(r#"a "b" c"#)##", .value = R"(a "b" c)"},
      {.text = R"###(r##"x"#y"##)###", .value = R"(x"#y)"},
      {.text = R"(r"")", .value = ""},
      {.text = "r\"a\r\nb\"", .value = "a\nb"},
      // Invalid escapes, a bare CR and unterminated bodies.
      {.text = R"("\x80")", .value = std::nullopt},
      {.text = R"("\x4")", .value = std::nullopt},
      {.text = R"("\xG0")", .value = std::nullopt},
      {.text = R"("\u{}")", .value = std::nullopt},
      {.text = R"("\u{1234567}")", .value = std::nullopt},
      {.text = R"("\u{D800}")", .value = std::nullopt},
      {.text = R"("\u{110000}")", .value = std::nullopt},
      {.text = R"("\u{_1}")", .value = std::nullopt},
      {.text = R"("\u1234")", .value = std::nullopt},
      {.text = R"("\u{12")", .value = std::nullopt},
      {.text = R"("\q")", .value = std::nullopt},
      {.text = R"("a\")", .value = std::nullopt},
      {.text = "\"a\rb\"", .value = std::nullopt},
      {.text = "r\"a\rb\"", .value = std::nullopt},
      {.text = R"(r#"a")", .value = std::nullopt},
      {.text = R"##(r#"a"#"#)##", .value = std::nullopt},
      // Other literal kinds and suffixed strings.
      {.text = R"("a"suffix)", .value = std::nullopt},
      {.text = R"(r"a"x)", .value = std::nullopt},
      {.text = R"(b"a")", .value = std::nullopt},
      {.text = R"(br"a")", .value = std::nullopt},
      {.text = R"(c"a")", .value = std::nullopt},
      {.text = "'a'", .value = std::nullopt},
      {.text = "1", .value = std::nullopt},
      {.text = "r", .value = std::nullopt},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<std::string> value = string_value(Literal{std::string(c.text), Span{}});
    if (c.value) {
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(*value, *c.value);
    } else {
      EXPECT_FALSE(value.has_value()) << *value;
    }
  }
}

TEST(StringLiteral, EscapesWhatTheCompilerWouldReadDifferently) {
  struct Case {
    std::string_view value;
    std::string_view text;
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
    Literal literal = string_literal(c.value, Span{3});
    EXPECT_EQ(literal.text, c.text);
    EXPECT_EQ(literal.span, Span{3});
  }
  EXPECT_THROW(string_literal("\xC3"), std::logic_error);
}

TEST(StringLiteral, RoundTripsThroughTheLexerAndStringValue) {
  const std::string_view values[] = {
      "",     "\"", "\\",   "\\\"",          "a\\\nb",
      "\r\n", "{}", "#\"#", "\0\x01 \x7f"sv, "\u2028 é \U0010FFFF",
  };
  for (std::string_view v : values) {
    SCOPED_TRACE(v);
    Literal literal = string_literal(v);
    TokenStream relexed = lex(literal.text);
    ASSERT_EQ(relexed.size(), 1u);
    ASSERT_NE(relexed[0].literal(), nullptr);
    EXPECT_EQ(relexed[0].literal()->text, literal.text);
    EXPECT_EQ(string_value(literal), std::optional<std::string>(std::string(v)));
  }
}

TEST(Literal, NumbersAndBooleans) {
  EXPECT_EQ(usize_literal(3).text, "3usize");
  EXPECT_EQ(usize_literal(18446744073709551615u).text, "18446744073709551615usize");
  EXPECT_EQ(unsuffixed_literal(0).text, "0");
  EXPECT_EQ(usize_literal(3).span, Span::call_site());
  TokenStream tokens = lex("true false r#true x 1 \"true\"");
  EXPECT_EQ(bool_value(tokens[0]), true);
  EXPECT_EQ(bool_value(tokens[1]), false);
  for (std::size_t i = 2; i < tokens.size(); ++i) EXPECT_EQ(bool_value(tokens[i]), std::nullopt);
}

}  // namespace
}  // namespace vexil::syntax
