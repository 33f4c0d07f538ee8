/*
 * Pins down the EnumMessage expansion, an impl with four methods that each match on the enum.
 * Whole expansions are checked against fixtures, while the documentation cases build the expected
 * impl from Bodies and message_impl, so that each names just the bodies it is about. Raw string
 * literals need a separate check on the literal's text, because the token comparison does not tell
 * them from escaped ones. Mistakes are compared as text with positions.
 */
#include "macros/enum_messages.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::find_literal;
using testing::tokens_eq;

// The bodies of the four methods. The defaults are what a method looks like when no variant has
// anything to answer: a single wildcard arm giving None.
struct Bodies {
  String message = "match self { _ => ::core::option::Option::None }";
  String detailed = "match self { _ => ::core::option::Option::None }";
  String documentation = "match self { _ => ::core::option::Option::None }";
  // Has no default, so each user must set it: get_serializations returns a slice and not an
  // Option, which leaves no None to fall back on.
  String serializations;
};

// The whole impl for `E`, one match expression per method.
String message_impl(const Bodies& b) {
  // The layout of these pieces does not matter, as the result is compared token by token. The
  // order of the methods does.
  return R"(#[automatically_derived] impl ::vexil::EnumMessage for E {
      fn get_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> { )" +
         b.message + R"( }
      fn get_detailed_message(&self) -> ::core::option::Option<&'static ::core::primitive::str> { )" +
         b.detailed + R"( }
      fn get_documentation(&self) -> ::core::option::Option<&'static ::core::primitive::str> { )" +
         b.documentation + R"( }
      fn get_serializations(&self) -> &'static [&'static ::core::primitive::str] { )" +
         b.serializations + R"( }
  })";
}

TEST(EnumMessage, MessagesDocumentationAndSerializationsOfEachVariant) {
  EXPECT_TRUE(testing::expands_as_file(enum_message_inner, "enum_message/each_variant"));
}

// A `_` arm behind arms for all variants would be an unreachable pattern, while a match that lacks
// a variant does not compile without one. The generator therefore has to decide this for each
// method by itself.
TEST(EnumMessage, WildcardsOnlyWhereAnArmIsMissing) {
  for (const char* file :
       {"enum_message/disabled_variant", "enum_message/no_wildcard_where_every_arm_is_there"}) {
    EXPECT_TRUE(testing::expands_as_file(enum_message_inner, file));
  }
}

struct DocCase {
  const char* docs;      // the variant's doc attributes
  const char* expected;  // what get_documentation answers for it
};

TEST(EnumMessage, DocumentationLines) {
  // A single line is answered as a plain literal without a newline; from two lines on, each gets
  // its own "\n" inside a concat!. One leading space is dropped per line, so `///  two spaces`
  // keeps the second one and a tab stays. The space is judged by the literal's value, which is why
  // `\x20` counts as one, and `doc(hidden)` adds no line.
  const DocCase cases[] = {
      {.docs = "/// one line", .expected = R"("one line")"},
      {.docs = "///  two spaces\n///\tand a tab", .expected = R"(::core::concat!(
           ::core::concat!(" two spaces", "\n"), ::core::concat!("\tand a tab", "\n")))"},
      {.docs = "/// a\n/// b\n/// c", .expected = R"(::core::concat!(
           ::core::concat!("a", "\n"), ::core::concat!("b", "\n"), ::core::concat!("c", "\n")))"},
      {.docs = R"(#[doc = "written"])", .expected = R"("written")"},
      {.docs = R"(#[doc = "\x20escaped space"])", .expected = R"("escaped space")"},
      {.docs = R"(#[doc(hidden)] #[doc = "after hidden"])", .expected = R"("after hidden")"},
      {.docs = "///", .expected = R"("")"},
  };
  for (const DocCase& c : cases) {
    // The newline before V is needed: a `///` comment runs to the end of its line and would
    // otherwise swallow the variant and the closing brace.
    const String source = String("enum E { ") + c.docs + "\n V }";
    // V is the enum's whole variant list, so the documentation match has no wildcard, while
    // message and detailed keep the None defaults of Bodies.
    EXPECT_TRUE(tokens_eq(
        expand(enum_message_inner, source),
        message_impl({
            .documentation =
                String("match self { &E::V => ::core::option::Option::Some(") + c.expected + ") }",
            .serializations = R"(match self { &E::V => &["V"] })",
        })))
        << c.docs;
  }
}

TEST(EnumMessage, LiteralsWrittenAsRawStringsStayRaw) {
  // A doc line without a leading space is the user's literal itself; one with
  // a leading space is rewritten, so it loses the raw form along with the
  // space.
  const syntax::TokenStream out = expand(enum_message_inner, R"##(
      enum E {
          #[doc = r#"raw "doc""#]
          #[vexil(message = r"raw message")]
          A,
          #[doc = r" spaced"]
          B,
      })##");
  // find_literal looks a literal up by its first characters and returns its full source text,
  // quotes and hashes included.
  EXPECT_EQ(find_literal(out, "r#"), R"(r#"raw "doc""#)");
  EXPECT_EQ(find_literal(out, "r\"raw"), R"(r"raw message")");
  // An empty answer means that no such literal is left: `r" spaced"` must not survive next to its
  // rewritten form, which the next line looks for.
  EXPECT_EQ(find_literal(out, "r\" "), "");
  EXPECT_EQ(find_literal(out, "\"spaced"), R"("spaced")");
}

// Rust accepts a match without arms on an empty enum but not on a reference to one, so here the
// match cannot be on `self` as in the other cases.
TEST(EnumMessage, EmptyEnumMatchesTheValue) {
  EXPECT_TRUE(testing::expands_as_file(enum_message_inner, "enum_message/empty"));
}

TEST(EnumMessage, GenericsAndCratePath) {
  EXPECT_TRUE(testing::expands_as_file(enum_message_inner, "enum_message/generics_and_crate_path"));
}

TEST(EnumMessage, Diagnostics) {
  EXPECT_TRUE(tokens_eq(expand(enum_message_inner, "struct S { a: u8 }"),
                        R"(::core::compile_error! { "This macro only supports enums." })"));

  syntax::SourceMap map;
  const auto diagnostic = [&](const char* source) {
    return testing::diagnostic_of([&] { enum_message_inner(testing::parse(source, map)); }, map);
  };
  // Every malformed variant is reported, in order.
  EXPECT_EQ(diagnostic("enum E {\n A,\n #[vexil(mesage = \"x\")] B,\n #[vexil(x)] C }"),
            "3:10: expected one of: `message`, `detailed_message`, `serialize`, `to_string`, "
            "`disabled`, `default`, `default_with`, `ascii_case_insensitive`, `props` (did you "
            "mean `message`?)\n4:10: expected one of: `message`, `detailed_message`, `serialize`, "
            "`to_string`, `disabled`, `default`, `default_with`, `ascii_case_insensitive`, "
            "`props`");
  // The two uses stand in separate attributes and still count as a repeat: the second, at 2:10, is
  // the error and 1:18 the note.
  EXPECT_EQ(diagnostic("enum E { #[vexil(message = \"a\")]\n #[vexil(message = \"b\")] A }"),
            "2:10: Found multiple occurrences of vexil(message)\n1:18: first one here");
  // The enum's own attributes are reported before any variant's.
  EXPECT_EQ(diagnostic("#[vexil(serialize_all = \"snake\")]\nenum E { #[vexil(x)] A }"),
            "1:25: Unexpected case style for serialize_all: `snake`. Valid values are: "
            "`[\"camelCase\", \"PascalCase\", \"kebab-case\", \"snake_case\", "
            "\"SCREAMING_SNAKE_CASE\", \"SCREAMING-KEBAB-CASE\", \"lowercase\", \"UPPERCASE\", "
            "\"title_case\", \"mixed_case\", \"Train-Case\"]`"
            "\n2:18: expected one of: `message`, `detailed_message`, `serialize`, `to_string`, "
            "`disabled`, `default`, `default_with`, `ascii_case_insensitive`, `props`");
}

}  // namespace
}  // namespace vexil::macros
