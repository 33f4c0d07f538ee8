/*
 * Runs attribute text through the lexer and item parser, then checks how the results are matched
 * by path and how their arguments are read. The attributes are placed in front of an empty enum,
 * and the SourceMap filled while lexing later turns diagnostic spans into line and column.
 * parse_nested_meta walks the arguments through a callback, while require_list hands them back as
 * tokens; the two report missing arguments at different places and in different words.
 */
#include "syntax/attr.h"

#include <string>

#include "base/list.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

using testing::diagnostic_of;
using testing::tokens_eq;

// The attributes of an enum written after `attrs`, spans recorded in `map`.
vexil::List<Attribute> attrs_of(const String& attrs, SourceMap& map) {
  // The enum goes after the attributes, so the columns in the expected diagnostics count from the
  // start of `attrs`.
  return parse_item(lex(attrs + " enum E {}", map)).attrs;
}

TEST(PathIs, MatchesOnlyTheSingleIdentifier) {
  SourceMap map;
  vexil::List<Attribute> attrs =
      attrs_of("#[vexil(a)] #[::vexil(a)] #[vexil::x(a)] #[vexil_discriminants(a)]", map);
  ASSERT_EQ(attrs.size(), 4u);
  EXPECT_TRUE(path_is(attrs[0], "vexil"));
  EXPECT_FALSE(path_is(attrs[1], "vexil"));
  EXPECT_FALSE(path_is(attrs[2], "vexil"));
  EXPECT_FALSE(path_is(attrs[3], "vexil"));
  EXPECT_TRUE(path_is(attrs[3], "vexil_discriminants"));
}

TEST(ParseNestedMeta, ItemsSeparatedByCommas) {
  struct Case {
    const char* attr;
    const char* items;  // the identifiers read, each followed by `;`
    const char* error = "no diagnostic";
  } cases[] = {
      {.attr = "#[vexil()]", .items = ""},
      {.attr = "#[vexil(a)]", .items = "a;"},
      {.attr = "#[vexil(a, b,)]", .items = "a;b;"},
      {.attr = "#[vexil(a b)]", .items = "a;", .error = "1:11: expected `,`"},
      {.attr = "#[vexil(a,,)]", .items = "a;", .error = "1:11: expected identifier"},
      // A bare or name-value attribute: over the whole attribute, at the `=`.
      {.attr = "#[vexil]",
       .items = "",
       .error = "1:1: expected attribute arguments in parentheses: #[vexil(...)]"},
      {.attr = "#[vexil = 1]", .items = "", .error = "1:9: expected parentheses: #[vexil(...)]"},
      {.attr = "#[a::b]",
       .items = "",
       .error = "1:1: expected attribute arguments in parentheses: #[a::b(...)]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attr);
    SourceMap map;
    vexil::List<Attribute> attrs = attrs_of(c.attr, map);
    ASSERT_EQ(attrs.size(), 1u);
    String items;
    EXPECT_EQ(diagnostic_of(
                  [&] {
                    // The callback reads one item and parse_nested_meta deals with the commas. In
                    // `#[vexil(a b)]` the callback reads `a`, and `b` at column 11 fails where a
                    // comma is due. In `#[vexil(a,,)]` it is called again at the second comma,
                    // where parse_ident throws.
                    parse_nested_meta(attrs[0], [&](Cursor& cursor) {
                      items += cursor.parse_ident().text + ";";
                    });
                  },
                  map),
              c.error);
    // Checked after a failure too: items read before the error stay in the string.
    EXPECT_EQ(items, c.items);
  }
}

TEST(ParseNestedMeta, EndOfTheListPointsAtItsCloserAndBareSpansTheAttribute) {
  SourceMap map;
  vexil::List<Attribute> attrs = attrs_of("#[vexil(a = )]\n#[vexil]", map);
  auto item = [](Cursor& c) {
    c.parse_ident();
    c.parse_punct('=');
    c.parse_lit_str();
  };
  EXPECT_EQ(diagnostic_of([&] { parse_nested_meta(attrs[0], item); }, map),
            "1:13: unexpected end of input, expected string literal");
  // Caught by hand because both ends of the message are checked here, while the text from
  // diagnostic_of shows one position.
  try {
    parse_nested_meta(attrs[1], item);
    ADD_FAILURE() << "no diagnostic";
  } catch (const Diagnostic& d) {
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(map.range(d.messages()[0].start).start.column, 1u);  // `#`
    EXPECT_EQ(map.range(d.messages()[0].end).end.column, 9u);      // past `]`
  }
}

TEST(RequireList, ReturnsTheArgumentsOrPointsAtWhatIsMissing) {
  SourceMap map;
  // Without arguments the error sits on the path, not on the `#`: the second attribute starts at
  // column 17 and its path at 19. For the last one it sits on the `=` at column 42.
  vexil::List<Attribute> attrs = attrs_of("#[vexil(a = 1)] #[vexil] #[a::b] #[vexil = \"x\"]", map);
  ASSERT_EQ(attrs.size(), 4u);
  EXPECT_TRUE(tokens_eq(require_list(attrs[0]), "a = 1"));
  EXPECT_EQ(diagnostic_of([&] { require_list(attrs[1]); }, map),
            "1:19: expected attribute arguments in parentheses: `vexil(...)`");
  EXPECT_EQ(diagnostic_of([&] { require_list(attrs[2]); }, map),
            "1:28: expected attribute arguments in parentheses: `a::b(...)`");
  EXPECT_EQ(diagnostic_of([&] { require_list(attrs[3]); }, map), "1:42: expected `(`");
}

}  // namespace
}  // namespace vexil::syntax
