#include "macros/enum_messages.h"

#include <string>

#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::find_literal;
using testing::tokens_eq;

struct Bodies {
  String message = "match self { _ => ::core::option::Option::None }";
  String detailed = "match self { _ => ::core::option::Option::None }";
  String documentation = "match self { _ => ::core::option::Option::None }";
  String serializations;
};

// The whole impl for `E`, one match expression per method.
String message_impl(const Bodies& b, const String& header = "impl ::vexil::EnumMessage for E") {
  return header + R"( {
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
  EXPECT_TRUE(tokens_eq(expand(enum_message_inner, R"(
        enum Color {
            /// Danger color.
            #[vexil(message = "Red", detailed_message = "This is very red")]
            Red,
            #[vexil(message = "Simply Green")]
            Green { range: usize },
            #[vexil(serialize = "b", serialize = "blue")]
            Blue(usize),
        })"),
                        message_impl(
                            {
                                .message = R"(match self {
                                &Color::Red => ::core::option::Option::Some("Red"),
                                &Color::Green {..} => ::core::option::Option::Some("Simply Green"),
                                _ => ::core::option::Option::None
                            })",
                                .detailed = R"(match self {
                                &Color::Red => ::core::option::Option::Some("This is very red"),
                                &Color::Green {..} => ::core::option::Option::Some("Simply Green"),
                                _ => ::core::option::Option::None
                            })",
                                .documentation = R"(match self {
                                &Color::Red => ::core::option::Option::Some("Danger color."),
                                _ => ::core::option::Option::None
                            })",
                                .serializations = R"(match self {
                                &Color::Red => &["Red"],
                                &Color::Green {..} => &["Green"],
                                &Color::Blue(..) => &["b", "blue"]
                            })",
                            },
                            "impl ::vexil::EnumMessage for Color")));
}

TEST(EnumMessage, WildcardsOnlyWhereAnArmIsMissing) {
  // Every variant has a message and a detailed message: no wildcard there.
  // A disabled variant still serializes, but leaves the documentation short.
  EXPECT_TRUE(tokens_eq(expand(enum_message_inner, R"(
        #[vexil(serialize_all = "snake_case")]
        enum E {
            /// kept
            #[vexil(message = "RedGreen stays", detailed_message = "d")]
            RedGreen,
            /// ignored
            #[vexil(disabled, message = "ignored", to_string = "x", serialize = "a")]
            Gone,
        })"),
                        message_impl({
                            .message = R"(match self {
                                &E::RedGreen => ::core::option::Option::Some("RedGreen stays"),
                                _ => ::core::option::Option::None
                            })",
                            .detailed = R"(match self {
                                &E::RedGreen => ::core::option::Option::Some("d"),
                                _ => ::core::option::Option::None
                            })",
                            .documentation = R"(match self {
                                &E::RedGreen => ::core::option::Option::Some("kept"),
                                _ => ::core::option::Option::None
                            })",
                            .serializations = R"(match self {
                                &E::RedGreen => &["red_green"],
                                &E::Gone => &["a", "x"]
                            })",
                        })));
  EXPECT_TRUE(tokens_eq(expand(enum_message_inner, R"(
        enum E {
            #[vexil(message = "a")] A,
            #[vexil(message = "b")] B(u8, u8),
            #[vexil(detailed_message = "only detailed")] C,
        })"),
                        message_impl({
                            .message = R"(match self {
                                &E::A => ::core::option::Option::Some("a"),
                                &E::B(..) => ::core::option::Option::Some("b"),
                                _ => ::core::option::Option::None
                            })",
                            .detailed = R"(match self {
                                &E::A => ::core::option::Option::Some("a"),
                                &E::B(..) => ::core::option::Option::Some("b"),
                                &E::C => ::core::option::Option::Some("only detailed")
                            })",
                            .serializations = R"(match self {
                                &E::A => &["A"],
                                &E::B(..) => &["B"],
                                &E::C => &["C"]
                            })",
                        })));
}

struct DocCase {
  const char* docs;      // the variant's doc attributes
  const char* expected;  // what get_documentation answers for it
};

TEST(EnumMessage, DocumentationLines) {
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
    const String source = String("enum E { ") + c.docs + "\n V }";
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
  EXPECT_EQ(find_literal(out, "r#"), R"(r#"raw "doc""#)");
  EXPECT_EQ(find_literal(out, "r\"raw"), R"(r"raw message")");
  EXPECT_EQ(find_literal(out, "r\" "), "");
  EXPECT_EQ(find_literal(out, "\"spaced"), R"("spaced")");
}

TEST(EnumMessage, EmptyEnumMatchesTheValue) {
  // With no arm to take `self` by reference, `match self {}` would not be
  // exhaustive; matching the place itself is.
  EXPECT_TRUE(tokens_eq(expand(enum_message_inner, "enum E {}"),
                        message_impl({.message = "match *self {}",
                                      .detailed = "match *self {}",
                                      .documentation = "match *self {}",
                                      .serializations = "match *self {}"})));
}

TEST(EnumMessage, GenericsAndCratePath) {
  EXPECT_TRUE(tokens_eq(
      expand(enum_message_inner, R"(
          #[vexil(crate = "my_lib::reexport")]
          enum E<'a, T: Clone + 'a> where T: Default { #[vexil(message = "m")] A(&'a T) })"),
      message_impl(
          {.message = R"(match self { &E::A(..) => ::core::option::Option::Some("m") })",
           .detailed = R"(match self { &E::A(..) => ::core::option::Option::Some("m") })",
           .serializations = R"(match self { &E::A(..) => &["A"] })"},
          "impl<'a, T: Clone + 'a> my_lib::reexport::EnumMessage for E<'a, T> where T: Default")));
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
