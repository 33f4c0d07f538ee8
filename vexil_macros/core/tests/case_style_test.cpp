/*
 * Checks how names are converted for a case style, from the word splitter up to the parsing of the
 * style's own name. Most tests are tables whose rows go through two small helpers: style_named
 * turns a style name into a CaseStyle, and convert applies it to an identifier. Word styles split
 * the text and lose everything but ASCII letters and digits, while lowercase and UPPERCASE map the
 * whole text, so the two groups have separate tables. The later tests feed string literals to
 * parse_case_style and compare the exact message and span of its errors, and the last one covers
 * snakify.
 */
#include "helpers/case_style.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "base/optional.h"
#include "base/str.h"
#include "syntax/diagnostic.h"
#include "test_support.h"
#include "text/word_case.h"

namespace vexil::helpers {
namespace {

using syntax::Literal;
using syntax::Span;

// The name goes in as an identifier because convert_case takes one, which also lets the tests pass
// raw names such as r#match. The span has no influence on the text compared here.
String convert(StringView name, Optional<CaseStyle> style) {
  return convert_case(syntax::Ident{String(name), Span::call_site()}, style);
}

// The style of an accepted name; fails the test for any other.
CaseStyle style_named(StringView name) {
  // EXPECT_TRUE records the failure but does not stop the test, and a function that returns a
  // value cannot use the ASSERT macros. The SnakeCase fallback only gives the caller something to
  // go on with.
  Optional<CaseStyle> style = case_style_from_str(name);
  EXPECT_TRUE(style.has_value()) << name;
  return style.value_or(CaseStyle::SnakeCase);
}

TEST(WordCase, SplitsAtCaseChangesAndDropsEverythingButAsciiLettersAndDigits) {
  struct Case {
    StringView text;
    StringView words;  // joined by "|"
  } cases[] = {
      {.text = "myEnum", .words = "my|Enum"},
      {.text = "XMLParser", .words = "XML|Parser"},
      {.text = "ABc", .words = "A|Bc"},
      {.text = "ABC", .words = "ABC"},
      {.text = "Variant2", .words = "Variant2"},
      {.text = "a1B", .words = "a1|B"},
      {.text = "A1B", .words = "A1B"},
      {.text = "aB1c", .words = "a|B1c"},
      {.text = "HTTP2Server", .words = "HTTP2|Server"},
      {.text = "1A", .words = "1A"},
      {.text = "IPv4Addr", .words = "I|Pv4|Addr"},
      {.text = "__a--b  c::D", .words = "a|b|c|D"},
      {.text = "r#type", .words = "r|type"},
      {.text = "ÉtéXmlÅr", .words = "t|Xml|r"},
      {.text = "Ωμέγα", .words = ""},
      {.text = "_", .words = ""},
      {.text = "", .words = ""},
  };
  for (const Case& c : cases) {
    String joined;
    for (const String& word : text::split_words(c.text)) {
      // Words are never empty, so an empty string here means that no word has been added yet. A
      // text without words leaves it empty, which is what the last rows expect.
      if (!joined.empty()) joined += "|";
      joined += word;
    }
    EXPECT_EQ(joined, c.words) << "text: " << c.text;
  }
}

TEST(CaseStyle, ConvertsTheWorkedExamples) {
  constexpr StringView kInputs[] = {"XMLParser", "MyEnumVariant2", "already_snake", "IPv4Addr",
                                    "Xml2Json"};
  // The outputs match kInputs by position, so a new input needs a new output in every row and a
  // larger array bound. IPv4Addr splits into I, Pv4 and Addr, which is why snake_case gives
  // i_pv4_addr, and PascalCase happens to give the input back. The lowercase and UPPERCASE rows
  // add no separators and keep the underscore of already_snake, because these styles do not split
  // the text.
  struct Row {
    StringView style;
    StringView outputs[5];  // one per input, in order
  } rows[] = {
      {.style = "camelCase",
       .outputs = {"xmlParser", "myEnumVariant2", "alreadySnake", "iPv4Addr", "xml2Json"}},
      {.style = "PascalCase",
       .outputs = {"XmlParser", "MyEnumVariant2", "AlreadySnake", "IPv4Addr", "Xml2Json"}},
      {.style = "kebab-case",
       .outputs = {"xml-parser", "my-enum-variant2", "already-snake", "i-pv4-addr", "xml2-json"}},
      {.style = "snake_case",
       .outputs = {"xml_parser", "my_enum_variant2", "already_snake", "i_pv4_addr", "xml2_json"}},
      {.style = "SCREAMING_SNAKE_CASE",
       .outputs = {"XML_PARSER", "MY_ENUM_VARIANT2", "ALREADY_SNAKE", "I_PV4_ADDR", "XML2_JSON"}},
      {.style = "SCREAMING-KEBAB-CASE",
       .outputs = {"XML-PARSER", "MY-ENUM-VARIANT2", "ALREADY-SNAKE", "I-PV4-ADDR", "XML2-JSON"}},
      {.style = "lowercase",
       .outputs = {"xmlparser", "myenumvariant2", "already_snake", "ipv4addr", "xml2json"}},
      {.style = "UPPERCASE",
       .outputs = {"XMLPARSER", "MYENUMVARIANT2", "ALREADY_SNAKE", "IPV4ADDR", "XML2JSON"}},
      {.style = "title_case",
       .outputs = {"Xml Parser", "My Enum Variant2", "Already Snake", "I Pv4 Addr", "Xml2 Json"}},
      {.style = "mixed_case",
       .outputs = {"xmlParser", "myEnumVariant2", "alreadySnake", "iPv4Addr", "xml2Json"}},
      {.style = "Train-Case",
       .outputs = {"Xml-Parser", "My-Enum-Variant2", "Already-Snake", "I-Pv4-Addr", "Xml2-Json"}},
  };
  for (const Row& row : rows) {
    const CaseStyle style = style_named(row.style);
    for (std::size_t i = 0; i < std::size(kInputs); ++i) {
      EXPECT_EQ(convert(kInputs[i], style), row.outputs[i])
          << "style: " << row.style << ", input: " << kInputs[i];
    }
  }
}

TEST(CaseStyle, WithoutStyleTheTextIsKeptAsPrinted) {
  // Without a style nothing is split or mapped, so the underscore, the accents and the Greek
  // letters survive, unlike in the word styles.
  for (StringView name : {"already_snake", "Été_Ωμέγα", "XMLParser"}) {
    EXPECT_EQ(convert(name, none), name);
  }
}

TEST(CaseStyle, ARawIdentifierIsNamedWithoutItsPrefix) {
  // The prefix has to go before the text is split: the splitter alone turns r#type into the words
  // r and type, and PascalCase would then give RType instead of Type.
  EXPECT_EQ(convert("r#match", none), "match");
  for (StringView style : {"snake_case", "lowercase", "kebab-case"}) {
    EXPECT_EQ(convert("r#match", style_named(style)), "match") << "style: " << style;
  }
  EXPECT_EQ(convert("r#match", style_named("UPPERCASE")), "MATCH");
  EXPECT_EQ(convert("r#type", style_named("PascalCase")), "Type");
}

// A dropped letter also ends the word it stood in. In naïve_Straße the ï, the underscore and the ß
// all separate, leaving na, ve, Stra and e, which PascalCase joins to NaVeStraE.
TEST(CaseStyle, WordStylesKeepOnlyAsciiLettersAndDigits) {
  struct Case {
    StringView style;
    StringView text;
    StringView expected;
  } cases[] = {
      {.style = "snake_case", .text = "Été", .expected = "t"},
      {.style = "snake_case", .text = "CaféBar", .expected = "caf_bar"},
      {.style = "PascalCase", .text = "naïve_Straße", .expected = "NaVeStraE"},
      // "camel_case" is an alias of upper camel; "camelCase" is lower camel.
      {.style = "camel_case", .text = "MyVariant", .expected = "MyVariant"},
      {.style = "camelCase", .text = "MyVariant", .expected = "myVariant"},
      {.style = "kebab_case", .text = "MyVariant", .expected = "my-variant"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convert(c.text, style_named(c.style)), c.expected)
        << "style: " << c.style << ", text: " << c.text;
  }
}

// The lowercase and UPPERCASE styles are left out because they would keep "_" as it is. For the
// word styles an empty result is a valid outcome and not an error.
TEST(CaseStyle, TextWithoutAsciiWordsIsEmptyInEveryWordStyle) {
  for (StringView style :
       {"camelCase", "PascalCase", "kebab-case", "snake_case", "SCREAMING_SNAKE_CASE",
        "SCREAMING-KEBAB-CASE", "title_case", "mixed_case", "Train-Case"}) {
    EXPECT_EQ(convert("Ωμέγα", style_named(style)), "") << "style: " << style;
    EXPECT_EQ(convert("_", style_named(style)), "") << "style: " << style;
  }
}

// In ΣΟΦΟΣ_ΣΑ the first sigma has no letter before it and becomes σ, the one before the underscore
// ends its word and becomes ς, and the one after the underscore starts a new word and is σ again.
// With U+0301 between Σ and Α the mark is skipped, so the following letter still counts and the
// sigma is not final. The text with the byte FF is written as two adjacent literals because a hex
// escape takes in all hex digits that follow it, and b is one.
TEST(CaseStyle, UpperAndLowerCaseMapTheWholeTextByUnicodeRules) {
  struct Case {
    StringView style;
    StringView text;
    StringView expected;
  } cases[] = {
      {.style = "UPPERCASE", .text = "Été_x", .expected = "ÉTÉ_X"},
      {.style = "lowercase", .text = "ÉTÉ_X", .expected = "été_x"},
      {.style = "UPPERCASE", .text = "Ωμέγα", .expected = "ΩΜΈΓΑ"},
      {.style = "UPPERCASE", .text = "Łódź_naïveÿ", .expected = "ŁÓDŹ_NAÏVEŸ"},
      {.style = "lowercase", .text = "ŁÓDŹ_ŸES", .expected = "łódź_ÿes"},
      {.style = "UPPERCASE", .text = "Привет_мир", .expected = "ПРИВЕТ_МИР"},
      {.style = "lowercase", .text = "ПРИВЕТ", .expected = "привет"},
      {.style = "UPPERCASE", .text = "ıµſ", .expected = "IΜS"},
      // Mappings that change the length of the text.
      {.style = "UPPERCASE", .text = "Straße", .expected = "STRASSE"},
      {.style = "lowercase", .text = "İstanbul", .expected = "i̇stanbul"},
      {.style = "UPPERCASE", .text = "ŉ", .expected = "ʼN"},
      // Sigma is final at the end of a word only, and "_" ends a word.
      {.style = "lowercase", .text = "ΣΟΦΟΣ_ΣΑ", .expected = "σοφος_σα"},
      {.style = "lowercase", .text = "ΑΣ\u0301Α", .expected = "ασ\u0301α"},
      {.style = "UPPERCASE", .text = "σοφος", .expected = "ΣΟΦΟΣ"},
      // Every script that has case, beyond the first blocks too.
      {.style = "UPPERCASE", .text = "Vƀ", .expected = "VɃ"},
      {.style = "UPPERCASE", .text = "Vა", .expected = "VᲐ"},
      {.style = "lowercase", .text = "VⰀ", .expected = "vⰰ"},
      {.style = "UPPERCASE", .text = "Բարեւ", .expected = "ԲԱՐԵՒ"},
      {.style = "lowercase", .text = "ᎠᏍ", .expected = "ꭰꮝ"},
      {.style = "UPPERCASE", .text = "𐐨𞤢", .expected = "𐐀𞤀"},
      {.style = "UPPERCASE", .text = "ǆ_ᾳ_ﬀ", .expected = "Ǆ_ΑΙ_FF"},
      {.style = "lowercase", .text = "ǅ_Ὀ", .expected = "ǆ_ὀ"},
      // A Hebrew point is case-ignorable: the sigma before it is not final
      // when a letter follows.
      {.style = "lowercase", .text = "ΑΣ\u0591Α", .expected = "ασ\u0591α"},
      {.style = "lowercase", .text = "ΑΣ\u0591", .expected = "ας\u0591"},
      // Characters without case are kept, and so are bytes that are not
      // UTF-8.
      {.style = "UPPERCASE", .text = "日本_x", .expected = "日本_X"},
      {.style = "UPPERCASE",
       .text = "a\xFF"
               "b",
       .expected = "A\xFF"
                   "B"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convert(c.text, style_named(c.style)), c.expected)
        << "style: " << c.style << ", text: " << c.text;
  }
}

// Several names may lead to one style, and an alias need not resemble the style's main name:
// camel_case selects PascalCase, not CamelCase.
TEST(CaseStyleName, AcceptsEveryNameAndAlias) {
  struct Case {
    StringView name;
    CaseStyle style;
  } cases[] = {
      {.name = "camelCase", .style = CaseStyle::CamelCase},
      {.name = "PascalCase", .style = CaseStyle::PascalCase},
      {.name = "camel_case", .style = CaseStyle::PascalCase},
      {.name = "kebab-case", .style = CaseStyle::KebabCase},
      {.name = "kebab_case", .style = CaseStyle::KebabCase},
      {.name = "snake_case", .style = CaseStyle::SnakeCase},
      {.name = "snek_case", .style = CaseStyle::SnakeCase},
      {.name = "SCREAMING_SNAKE_CASE", .style = CaseStyle::ShoutySnakeCase},
      {.name = "shouty_snake_case", .style = CaseStyle::ShoutySnakeCase},
      {.name = "shouty_snek_case", .style = CaseStyle::ShoutySnakeCase},
      {.name = "SCREAMING-KEBAB-CASE", .style = CaseStyle::ScreamingKebabCase},
      {.name = "lowercase", .style = CaseStyle::LowerCase},
      {.name = "UPPERCASE", .style = CaseStyle::UpperCase},
      {.name = "title_case", .style = CaseStyle::TitleCase},
      {.name = "mixed_case", .style = CaseStyle::MixedCase},
      {.name = "Train-Case", .style = CaseStyle::TrainCase},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(case_style_from_str(c.name), c.style) << "name: " << c.name;
  }
}

// Names match exactly, with no trimming and no folding of case. Separators are not interchangeable
// either: kebab_case is an accepted alias, yet snake-case and pascal_case are refused.
TEST(CaseStyleName, RejectsEveryOtherText) {
  for (StringView name :
       {"Snake_Case", "SNAKE_CASE", "snake-case", " snake_case", "snake_case ", "snake",
        "camelcase", "pascal_case", "Title_Case", "screaming_kebab_case", "train-case", ""}) {
    EXPECT_FALSE(case_style_from_str(name).has_value()) << "name: \"" << name << "\"";
  }
}

// The single message a Diagnostic thrown by parse_case_style carries, after
// checking that it sits at the literal's span.
String diagnostic_at_literal(const Literal& literal) {
  // The parsed style is discarded, since only the error matters here. An exception of another type
  // is not caught and fails the calling test.
  try {
    parse_case_style(literal);
  } catch (const syntax::Diagnostic& d) {
    EXPECT_EQ(d.messages().size(), 1u);
    EXPECT_TRUE(d.messages().front().start == literal.span);
    EXPECT_TRUE(d.messages().front().end == literal.span);
    return d.messages().front().text;
  }
  // A fixed text for success lets callers compare both outcomes as strings, so an unexpected error
  // shows its message in the test output.
  return "no diagnostic";
}

TEST(ParseCaseStyle, ReadsTheValueOfAnyStringLiteral) {
  struct Case {
    StringView source;
    CaseStyle style;
  } cases[] = {
      {.source = R"("snake_case")", .style = CaseStyle::SnakeCase},
      {.source = R"("snake\x5fcase")", .style = CaseStyle::SnakeCase},
      {.source = R"("camel\u{5f}case")", .style = CaseStyle::PascalCase},
      {.source = R"(r#"kebab_case"#)", .style = CaseStyle::KebabCase},
      {.source = R"(r"Train-Case")", .style = CaseStyle::TrainCase},
  };
  for (const Case& c : cases) {
    const Literal literal{String(c.source), Span{3}};
    // The literal is parsed twice: this call reports an unwanted diagnostic with its message, and
    // the next one fetches the style to compare.
    EXPECT_EQ(diagnostic_at_literal(literal), "no diagnostic") << "literal: " << c.source;
    EXPECT_EQ(parse_case_style(literal), c.style) << "literal: " << c.source;
  }
}

TEST(ParseCaseStyle, RejectsAnUnknownNameListingTheValidOnes) {
  // The text starts with the backtick that closes the quoted value. The list holds one name per
  // style, so accepted aliases such as kebab_case do not appear in it.
  constexpr StringView kValid =
      R"(`. Valid values are: `["camelCase", "PascalCase", "kebab-case", "snake_case", )"
      R"("SCREAMING_SNAKE_CASE", "SCREAMING-KEBAB-CASE", "lowercase", "UPPERCASE", )"
      R"("title_case", "mixed_case", "Train-Case"]`)";
  struct Case {
    StringView source;
    StringView value;  // as the message shows it
    // Rows without a hint expect the message to end after the list. The hinted inputs differ from
    // a valid name only in letter case, a leading space or a missing separator, whereas "snake"
    // lacks a whole word and gets no suggestion.
    StringView hint = "";
  } cases[] = {
      {.source = R"("snake")", .value = "snake"},
      {.source = R"("snak\x65")", .value = "snake"},
      {.source = R"(r#"Snake_Case"#)",
       .value = "Snake_Case",
       .hint = " (did you mean `snake_case`?)"},
      {.source = R"(" snake_case")",
       .value = " snake_case",
       .hint = " (did you mean `snake_case`?)"},
      {.source = R"("")", .value = ""},
      {.source = R"("snakecase")", .value = "snakecase", .hint = " (did you mean `snake_case`?)"},
      {.source = R"("kebabcase")", .value = "kebabcase", .hint = " (did you mean `kebab-case`?)"},
  };
  for (const Case& c : cases) {
    const String expected = "Unexpected case style for serialize_all: `" + String(c.value) +
                            String(kValid) + String(c.hint);
    // The span is not the call site, so the helper's check shows that the message really points at
    // the literal.
    EXPECT_EQ(diagnostic_at_literal(Literal{String(c.source), Span{7}}), expected)
        << "literal: " << c.source;
  }
}

TEST(ParseCaseStyle, RejectsALiteralThatIsNotAString) {
  // A character, a byte string and a string with a suffix are refused like a number. The byte
  // string and the suffixed one contain a valid style name, so the kind of literal is decided
  // before the name is looked up.
  for (StringView source : {"3", "'c'", R"(b"snake_case")", R"("snake_case"suffix)"}) {
    EXPECT_EQ(diagnostic_at_literal(Literal{String(source), Span{5}}), "expected string literal")
        << "literal: " << source;
  }
}

// The text is put in snake form first, and then each run of digits gets one underscore before it,
// even if one is there already. A_2 becomes a_2 and then a__2, and V10 becomes v_10 with a single
// underscore for both digits. A1B2 is one word, so it goes from a1b2 to a_1b_2. For _2 the snake
// form is just 2, and a run at the very start gets no underscore.
TEST(Snakify, AddsAnUnderscoreBeforeEveryDigitRun) {
  struct Case {
    StringView text;
    StringView expected;
  } cases[] = {
      {.text = "MyEnumVariant2", .expected = "my_enum_variant_2"},
      {.text = "Xml2Json", .expected = "xml_2_json"},
      {.text = "IPv4Addr", .expected = "i_pv_4_addr"},
      {.text = "XML2Parser", .expected = "xml_2_parser"},
      {.text = "V10", .expected = "v_10"},
      {.text = "Version10", .expected = "version_10"},
      {.text = "A_2", .expected = "a__2"},
      {.text = "_2", .expected = "2"},
      {.text = "A1B2", .expected = "a_1b_2"},
      {.text = "MyVariant", .expected = "my_variant"},
      {.text = "Été2", .expected = "t__2"},  // é separates: snake form t_2
      {.text = "", .expected = ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(snakify(c.text), c.expected) << "text: " << c.text;
  }
}

}  // namespace
}  // namespace vexil::helpers
