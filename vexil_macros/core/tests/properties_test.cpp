// The attribute grammar and the property records built from it.
#include <string>

#include "base/list.h"
#include "base/optional.h"
#include "helpers/inner_variant_props.h"
#include "helpers/type_props.h"
#include "helpers/variant_props.h"
#include "syntax/literal.h"
#include "test_support.h"

namespace vexil::helpers {
namespace {

using syntax::SourceMap;
using testing::diagnostic_of;
using testing::parse;
using testing::tokens_eq;

// A literal that is not a string turns into a marker text, so a wrong kind of literal shows up as
// a readable mismatch in the comparison instead of an access to an empty optional.
String value(const syntax::Literal& literal) {
  return syntax::string_value(literal).value_or("<not a string>");
}

// The value a record holds beside the literal, which must be the literal's.
String value(const AttrText& text) {
  // The check sits in the helper, so a test that reads a record through `value` or `values` also
  // proves that the decoded text and the literal agree. It is an EXPECT, so a mismatch is reported
  // and the caller's own comparison still runs.
  EXPECT_EQ(text.text, value(text.literal));
  return text.text;
}

// Order and duplicates are kept, because tests compare the result with a list in source order,
// such as {"a", "a"} for a text given twice.
vexil::List<String> values(const vexil::List<AttrText>& texts) {
  vexil::List<String> out;
  for (const auto& t : texts) out.push_back(value(t));
  return out;
}

// The map is declared outside the lambda because it is needed twice: `parse` records the source in
// it, and `diagnostic_of` uses it afterwards to turn spans into line:column. A source without
// mistakes gives "no diagnostic", which the tables expect as an ordinary result.
String type_props_error(const char* source) {
  SourceMap map;
  return diagnostic_of([&] { get_type_properties(parse(source, map)); }, map);
}

// Reads the attributes of the variants and of their fields, but not those on the enum itself, so a
// mistake in an enum attribute would go unnoticed here. Each case in the table keeps its mistakes
// either on a variant or on a field.
String variant_props_error(const char* source) {
  SourceMap map;
  return diagnostic_of(
      [&] {
        // The loop runs over a data member of the temporary item. Binding the range to that member
        // keeps the whole item alive until the loop ends; going through an accessor function that
        // returns a reference would not give that guarantee before C++23.
        for (const auto& variant : parse(source, map).variants) {
          get_variant_properties(variant);
          for (const auto& field : variant.fields) get_variant_inner_properties(field);
        }
      },
      map);
}

// A string object: see kNotFound in from_string_test.cpp.
const String kValidStyles =
    "`[\"camelCase\", \"PascalCase\", \"kebab-case\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", "
    "\"SCREAMING-KEBAB-CASE\", \"lowercase\", \"UPPERCASE\", \"title_case\", \"mixed_case\", "
    "\"Train-Case\"]`";

// `expected` is an owning string because some rows are concatenated with `kValidStyles` at run
// time. It holds the full rendered text: one `line:column: message` per line, and the "first one
// here" note of a repeat on a line of its own.
struct ErrorCase {
  const char* source;
  String expected;
};

// Columns count from 1. In `#[vexil(prefix = "a", prefix = "b")]` the first keyword starts at
// column 9 and the second at 23, so a repeat is reported at the later keyword and its note points
// back at the earlier one. A bad value is reported at the value instead: in `#[vexil(serialize_all
// = 1)]` that is column 25.
TEST(TypeProperties, ReportsMalformedAndRepeatedItemsAtTheirTokens) {
  // Texts are compared whole, so the capital in `vexil(Crate)` and the order of the listed
  // keywords are part of what is pinned. Repeats are found across separate attributes as well as
  // within one. A trailing comma is accepted, as in `use_phf,`, while a missing one is reported at
  // the token that should have followed it. The last row shows what passes without a diagnostic:
  // empty parentheses, another attribute, and a longer path that merely starts with `vexil`.
  const ErrorCase cases[] = {
      {.source = R"(#[vexil(prefix = "a", prefix = "b")] enum E {})",
       .expected = "1:23: Found multiple occurrences of vexil(prefix)\n1:9: first one here"},
      {.source = R"(#[vexil(prefix = "a")] #[vexil(prefix = "b")] enum E {})",
       .expected = "1:32: Found multiple occurrences of vexil(prefix)\n1:9: first one here"},
      {.source = R"(#[vexil(crate = "a::b", crate = "c")] enum E {})",
       .expected = "1:25: Found multiple occurrences of vexil(Crate)\n1:9: first one here"},
      {.source =
           R"(#[vexil(serialize_all = "snake_case")] #[vexil(serialize_all = "kebab-case")] enum E {})",
       .expected = "1:48: Found multiple occurrences of vexil(serialize_all)\n1:9: first one here"},
      {.source = R"(#[vexil(use_phf, ascii_case_insensitive, use_phf)] enum E {})",
       .expected = "1:42: Found multiple occurrences of vexil(use_phf)\n1:9: first one here"},
      {.source = R"(#[vexil(serialize_all = "snake")] enum E {})",
       .expected = "1:25: Unexpected case style for serialize_all: `snake`. Valid values are: " +
                   kValidStyles},
      {.source = R"(#[vexil(serialize_all = 1)] enum E {})",
       .expected = "1:25: expected string literal"},
      {.source = R"(#[vexil(word)] enum E {})",
       .expected = "1:9: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, "
                   "`use_phf`, `prefix`"},
      {.source = R"(#[vexil(use_phf,)] #[vexil(prefix = "a" use_phf)] enum E {})",
       .expected = "1:41: expected `,`"},
      {.source = R"(#[vexil] enum E {})",
       .expected = "1:1: expected attribute arguments in parentheses: #[vexil(...)]"},
      {.source = R"(#[vexil = "x"] enum E {})",
       .expected = "1:9: expected parentheses: #[vexil(...)]"},
      {.source = R"(#[vexil_discriminants(name(A), name(B))] enum E {})",
       .expected = "1:32: Found multiple occurrences of vexil(name)\n1:23: first one here"},
      {.source = R"(#[vexil_discriminants(vis(pub), vis(pub(crate)))] enum E {})",
       .expected = "1:33: Found multiple occurrences of vexil(vis)\n1:23: first one here"},
      {.source = R"(#[vexil_discriminants(serde)] enum E {})",
       .expected = "1:28: unexpected end of input, expected parentheses"},
      // Every mistake of both kinds of attribute, the enum's first.
      {.source = R"(#[vexil_discriminants(1)] #[vexil(prefix = "a", prefix = "b")] enum E {})",
       .expected = "1:49: Found multiple occurrences of vexil(prefix)\n1:35: first one here\n"
                   "1:23: expected identifier"},
      // Near names are offered; a variant's keyword is named as one.
      {.source = R"(#[vexil(serialise_all = "snake_case", use_pfh, Prefix = "p")] enum E {})",
       .expected = "1:9: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, "
                   "`use_phf`, `prefix` (did you mean `serialize_all`?)\n"
                   "1:39: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, "
                   "`use_phf`, `prefix` (did you mean `use_phf`?)\n"
                   "1:48: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, "
                   "`use_phf`, `prefix` (did you mean `prefix`?)"},
      {.source = R"(#[vexil(to_string = "x")] enum E {})",
       .expected = "1:9: expected one of: `serialize_all`, `crate`, `ascii_case_insensitive`, "
                   "`use_phf`, `prefix` (`to_string` is written on a variant)"},
      {.source = R"(#[vexil(serialize_all = "snakecase")] enum E {})",
       .expected = "1:25: Unexpected case style for serialize_all: `snakecase`. Valid values "
                   "are: " +
                   kValidStyles + " (did you mean `snake_case`?)"},
      {.source = R"(#[vexil()] #[other] #[vexil::x] enum E {})", .expected = "no diagnostic"},
  };
  // EXPECT lets the remaining rows run after a failure, and the streamed source tells which row
  // failed.
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(type_props_error(c.source), c.expected) << c.source;
  }
}

// The path ends up in generated code, so its text must be nothing but a path: generic arguments,
// blocks and other tokens are refused.
TEST(TypeProperties, CratePathMustBeAPathOfIdentifiers) {
  // Rows that leave out `.path` get the null default and so are error cases. Accepted are an
  // optional leading `::`, raw and non-ASCII identifiers, and spaces around a `::`, but not within
  // it. `crate` may stand only at the start with no `::` before it, and `super` may follow `self`
  // or another `super` but not a plain name or `crate`.
  const struct {
    const char* text;
    const char* path = nullptr;  // null: an error at the literal
  } cases[] = {
      {.text = "vexil", .path = "vexil"},
      {.text = "::my_lib::vexil", .path = "::my_lib::vexil"},
      {.text = "crate::rt", .path = "crate::rt"},
      {.text = "self::super::super::rt", .path = "self::super::super::rt"},
      {.text = "super", .path = "super"},
      {.text = "r#type::größe", .path = "r#type::größe"},
      {.text = " a :: b ", .path = "a::b"},
      {.text = ""},
      {.text = "::"},
      {.text = "a::"},
      {.text = "::a::"},
      {.text = "a:::b"},
      {.text = "a: :b"},
      {.text = "1"},
      {.text = "'a"},
      {.text = "not a path!"},
      {.text = "a\u00B2"},
      {.text = "\u20AC"},
      {.text = "vexil::<{ struct Evil; 1 }>"},
      {.text = "vexil<u8>"},
      {.text = "a::crate"},
      {.text = "::crate::a"},
      {.text = "a::self"},
      {.text = "a::super"},
      {.text = "::super"},
      {.text = "crate::super"},
      {.text = "fn"},
      {.text = "Self"},
      {.text = "_"},
      {.text = "r#self"},
  };
  for (const auto& c : cases) {
    // The checks inside this loop stream no text of their own, so the trace is what names the
    // failing row, including failures in the token loop below.
    SCOPED_TRACE(c.text);
    // The text is pasted between quotes unescaped. That works because no row contains a double
    // quote or a backslash; a new row with one would need escaping first.
    String source = String(R"(#[vexil(crate = ")") + c.text + R"(")] enum E {})";
    if (c.path == nullptr) {
      // Column 17 is the opening quote of the literal after `#[vexil(crate = `. The error covers
      // the literal as a whole rather than the faulty part of the path, which is why one message
      // fits every bad row.
      EXPECT_EQ(type_props_error(source.c_str()),
                "1:17: expected a path of identifiers separated by `::`, such as "
                "\"my_lib::vexil\"");
    } else {
      SourceMap map;
      syntax::TokenStream path = crate_module_path(get_type_properties(parse(source, map)));
      EXPECT_TRUE(tokens_eq(path, c.path));
      // The path tokens carry the call-site span, not the span of the literal they were read from.
      for (const auto& token : path) EXPECT_EQ(token.span(), syntax::Span::call_site());
    }
  }
}

// With no attributes the optional fields stay empty and the flags false. The default path has a
// leading `::`, so in Rust it names the external crate even where the user has a module called
// `vexil`.
TEST(TypeProperties, DefaultRecordNamesTheRuntimeCrate) {
  SourceMap map;
  VexilTypeProperties props = get_type_properties(parse("enum E { A }", map));
  EXPECT_FALSE(props.case_style);
  EXPECT_FALSE(props.use_phf);
  EXPECT_FALSE(props.ascii_case_insensitive);
  EXPECT_TRUE(tokens_eq(crate_module_path(props), "::vexil"));
}

TEST(TypeProperties, ItemsOfSeveralAttributesApplyInOrder) {
  SourceMap map;
  // Both spellings must give the same record: items may be split over several attributes, and a
  // later attribute adds to what an earlier one set instead of replacing the record.
  for (const char* source :
       {R"(#[vexil(serialize_all = "snake_case", use_phf)] enum E {})",
        R"(#[vexil(serialize_all = "snake_case")] #[vexil(use_phf)] enum E {})"}) {
    VexilTypeProperties props = get_type_properties(parse(source, map));
    EXPECT_EQ(props.case_style, CaseStyle::SnakeCase) << source;
    EXPECT_TRUE(props.use_phf) << source;
  }
}

// A faulty item counts as absent, and the rest of the attributes apply: the
// record is what the derive builds on while the mistakes are reported.
TEST(Properties, AFaultyItemCountsAsAbsent) {
  SourceMap map;
  syntax::DiagnosticList errors;
  // This overload collects mistakes in the list passed to it and still returns a record, which is
  // what allows the fields to be inspected after errors.
  const VexilTypeProperties type = get_type_properties(
      parse(R"(#[vexil(serialize_all = "snakecase", prefix = "p", prefix = "q", use_phf)])"
            R"( #[vexil(serialise_all = "x", ascii_case_insensitive)] enum E {})",
            map),
      errors);
  // The unknown style gives one message, the second `prefix` two (the error and its "first one
  // here" note), and the misspelt `serialise_all` one: 1 + 2 + 1 = 4.
  EXPECT_EQ(errors.messages().size(), 4u);  // the repeat counts two
  EXPECT_FALSE(type.case_style);
  ASSERT_TRUE(type.prefix);
  EXPECT_EQ(value(*type.prefix), "p");  // the first of a once-only item
  EXPECT_TRUE(type.use_phf);
  EXPECT_TRUE(type.ascii_case_insensitive);

  // A fresh list keeps the four messages from the enum out of the count below.
  syntax::DiagnosticList variant_errors;
  const syntax::InputItem item = parse(
      R"(enum E { #[vexil(to_string = 1, serialize = "a", default_with = 2, serialize = "b")] V })",
      map);
  const VexilVariantProperties props = get_variant_properties(item.variants[0], variant_errors);
  // One message each for `to_string = 1` and `default_with = 2`, whose values are not strings. The
  // two `serialize` items around them are no repeat error, since that item may be given many
  // times.
  EXPECT_EQ(variant_errors.messages().size(), 2u);
  EXPECT_FALSE(props.to_string);
  EXPECT_FALSE(props.default_with);
  EXPECT_EQ(values(props.serialize), (vexil::List<String>{"a", "b"}));
}

TEST(TypeProperties, CratePathIsReadAtTheCallSite) {
  SourceMap map;
  VexilTypeProperties props = get_type_properties(parse(
      R"(#[vexil(crate = "my_lib::runtime", prefix = "p_", ascii_case_insensitive)] enum E {})",
      map));
  syntax::TokenStream path = crate_module_path(props);
  EXPECT_TRUE(tokens_eq(path, "my_lib::runtime"));
  for (const auto& token : path) EXPECT_EQ(token.span(), syntax::Span::call_site());
  ASSERT_TRUE(props.prefix);
  EXPECT_EQ(props.prefix->text, "p_");
  // The prefix, unlike the crate path, keeps its place in the source: `"my_lib::runtime"` takes
  // columns 17 to 33, and after `, prefix = ` the literal `"p_"` starts at 45.
  EXPECT_EQ(map.range(props.prefix->literal.span).start.column, 45u);
  EXPECT_TRUE(props.ascii_case_insensitive);
}

TEST(TypeProperties, DiscriminantItemsAccumulate) {
  SourceMap map;
  VexilTypeProperties props = get_type_properties(parse(
      R"(#[vexil_discriminants(derive(Hash, Clone), name(Kind), serde(rename = "var0"), derive(Ord,))]
         #[vexil_discriminants(vis(pub(crate)))]
         enum E {})",
      map));
  // The derives of separate `derive(...)` items form one flat list in source order: Hash and Clone
  // from the first, Ord from the second. The trailing comma in `derive(Ord,)` adds no empty entry.
  // The size is asserted because the next lines index into the list.
  ASSERT_EQ(props.discriminant_derives.size(), 3u);
  EXPECT_TRUE(tokens_eq(props.discriminant_derives[0], "Hash"));
  EXPECT_TRUE(tokens_eq(props.discriminant_derives[2], "Ord"));
  ASSERT_TRUE(props.discriminant_name);
  EXPECT_EQ(props.discriminant_name->text, "Kind");
  // An item that is not `derive`, `name` or `vis` is kept whole, with its name and its
  // parentheses, for use as it stands. Here that is the `serde(...)` item.
  ASSERT_EQ(props.discriminant_others.size(), 1u);
  EXPECT_TRUE(tokens_eq(props.discriminant_others[0], R"(serde(rename = "var0"))"));
  ASSERT_TRUE(props.discriminant_vis);
  EXPECT_TRUE(tokens_eq(*props.discriminant_vis, "pub(crate)"));
}

// `#[repr(C)]` is overridden by the later `#[repr(u8)]`. The forms without parentheses that follow
// neither clear that result nor cause an error. What is kept is the content of the parentheses,
// `u8`, without the `repr` around it.
TEST(TypeProperties, LastListFormReprWins) {
  SourceMap map;
  VexilTypeProperties props =
      get_type_properties(parse(R"(#[repr(C)] #[repr(u8)] #[repr = "x"] #[repr] enum E {})", map));
  ASSERT_TRUE(props.repr_tokens);
  EXPECT_TRUE(tokens_eq(*props.repr_tokens, "u8"));
}

// In most rows the attribute sits on a second line indented by four spaces, so `#` is at 2:5 and
// the first item at 2:13. In the rows for fields, which are written on one line, the first item is
// at 1:22.
TEST(VariantProperties, ReportsMalformedAndRepeatedItemsAtTheirTokens) {
  // A repeat is judged by keyword and not by value, so a bare `ascii_case_insensitive` followed by
  // `= false` is one. A faulty item does not count as the first occurrence: after `message = 1`
  // the note points at the second `message`, column 26, not at 13. `serialize` and `props` may be
  // repeated, even with the same key, as the last row shows.
  const ErrorCase cases[] = {
      {.source = "enum E {\n    #[vexil(message = \"a\")] #[vexil(message = \"b\")] V }",
       .expected = "2:37: Found multiple occurrences of vexil(message)\n2:13: first one here"},
      {.source = "enum E {\n    #[vexil(disabled, disabled)] V }",
       .expected = "2:23: Found multiple occurrences of vexil(disabled)\n2:13: first one here"},
      {.source = "enum E {\n    #[vexil(default, to_string = \"a\", default)] V }",
       .expected = "2:39: Found multiple occurrences of vexil(default)\n2:13: first one here"},
      {.source =
           "enum E {\n    #[vexil(ascii_case_insensitive, ascii_case_insensitive = false)] V }",
       .expected = "2:37: Found multiple occurrences of vexil(ascii_case_insensitive)\n"
                   "2:13: first one here"},
      {.source = "enum E {\n    #[vexil(word)] V }",
       .expected = "2:13: expected one of: `message`, `detailed_message`, `serialize`, "
                   "`to_string`, `disabled`, `default`, `default_with`, `ascii_case_insensitive`, "
                   "`props`"},
      {.source = "enum E {\n    #[vexil(ascii_case_insensitive = \"no\")] V }",
       .expected = "2:38: expected boolean literal"},
      {.source = "enum E {\n    #[vexil(props(k = 1))] V }",
       .expected = "2:23: expected string literal"},
      {.source = "enum E {\n    #[vexil] V }",
       .expected = "2:5: expected attribute arguments in parentheses: #[vexil(...)]"},
      {.source = R"(enum E { V { #[vexil(word)] x: u8 } })",
       .expected = "1:22: expected `default_with`"},
      {.source = R"(enum E { V { #[vexil(defalt_with = "f")] x: u8 } })",
       .expected = "1:22: expected `default_with` (did you mean `default_with`?)"},
      {.source = R"(enum E { V { #[vexil(serialize = "f")] x: u8 } })",
       .expected = "1:22: expected `default_with` (`serialize` is written on a variant)"},
      {.source = "enum E {\n    #[vexil(serialise = \"a\", use_phf)] V }",
       .expected = "2:13: expected one of: `message`, `detailed_message`, `serialize`, "
                   "`to_string`, `disabled`, `default`, `default_with`, `ascii_case_insensitive`, "
                   "`props` (did you mean `serialize`?)\n"
                   "2:30: expected one of: `message`, `detailed_message`, `serialize`, "
                   "`to_string`, `disabled`, `default`, `default_with`, `ascii_case_insensitive`, "
                   "`props` (`use_phf` is written on the enum)"},
      // A faulty value does not hide the next item's mistake.
      {.source = "enum E {\n    #[vexil(message = 1, message = \"a\", message = \"b\")] V }",
       .expected = "2:23: expected string literal\n"
                   "2:41: Found multiple occurrences of vexil(message)\n2:26: first one here"},
      {.source = R"(enum E { V { #[vexil(default_with = "a", default_with = "b")] x: u8 } })",
       .expected = "1:42: Found multiple occurrences of vexil(default_with)\n1:22: first one here"},
      {.source =
           R"(enum E { #[vexil(serialize = "a", serialize = "b", props(k = "1"), props(k = "2"))] V })",
       .expected = "no diagnostic"},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(variant_props_error(c.source), c.expected) << c.source;
  }
}

TEST(VariantProperties, CollectsEveryItemKind) {
  SourceMap map;
  syntax::InputItem item = parse(R"(enum E {
        /// First line.
        ///Second
        #[doc(hidden)]
        #[vexil(message = "m", detailed_message = "d", serialize = "a", to_string = "t")]
        #[vexil(serialize = "a", props(type = "x", Key = "y",), disabled, default_with = "f")]
        #[vexil(default, ascii_case_insensitive = false)]
        Variant
    })",
                                 map);
  VexilVariantProperties props = get_variant_properties(item.variants[0]);
  // Documentation text is kept exactly, so `/// First line.` has a leading space and `///Second`
  // has none. `#[doc(hidden)]` carries no text and adds no entry.
  EXPECT_EQ(values(props.documentation), (vexil::List<String>{" First line.", "Second"}));
  // The same text given in two attributes is kept twice; the record does not remove duplicates.
  EXPECT_EQ(values(props.serialize), (vexil::List<String>{"a", "a"}));
  EXPECT_EQ(value(*props.message), "m");
  EXPECT_EQ(value(*props.detailed_message), "d");
  EXPECT_EQ(value(*props.to_string), "t");
  EXPECT_EQ(value(*props.default_with), "f");
  EXPECT_TRUE(props.disabled);
  EXPECT_TRUE(props.default_);
  // Compared with an engaged optional that holds false, because an explicit `= false` must stay
  // distinct from an item that was not given.
  EXPECT_EQ(props.ascii_case_insensitive, Optional<bool>(false));
  ASSERT_EQ(props.string_props.size(), 2u);
  // `type` is a Rust keyword, yet it is accepted as a key, and keys keep their letter case, as
  // `Key` shows.
  EXPECT_EQ(value(props.string_props[0].first), "type");
  EXPECT_EQ(value(props.string_props[1].first), "Key");
  EXPECT_EQ(value(props.string_props[1].second), "y");
  // A props key keeps the span of its identifier.
  EXPECT_EQ(map.range(props.string_props[0].first.literal.span).start.line, 6u);
  EXPECT_EQ(props.variant_name.text, "Variant");
}

// The field has three states: a bare item and `= true` both give true, `= false` gives false, and
// an absent item gives `none`, so a reader of the record can tell silence from a choice.
TEST(VariantProperties, BareAsciiCaseInsensitiveMeansTrue) {
  SourceMap map;
  syntax::InputItem item = parse(
      "enum E { #[vexil(ascii_case_insensitive)] A, #[vexil(ascii_case_insensitive = true)] "
      "B, C }",
      map);
  EXPECT_EQ(get_variant_properties(item.variants[0]).ascii_case_insensitive, true);
  EXPECT_EQ(get_variant_properties(item.variants[1]).ascii_case_insensitive, true);
  EXPECT_EQ(get_variant_properties(item.variants[2]).ascii_case_insensitive, none);
}

// `variant` is the Rust source of one variant, attributes included. `style` and `prefix` stand in
// for what the enum's attributes would supply; a null `prefix` means that none is given.
struct NameCase {
  const char* variant;
  Optional<CaseStyle> style;
  const char* prefix;
  String preferred;
  vexil::List<String> serializations;
};

TEST(VariantProperties, PreferredNameAndSerializations) {
  // The preferred name is the `to_string` text if there is one, else the longest `serialize` text,
  // else the identifier in the given style. Length is in bytes and a tie goes to the later text:
  // "é" is two bytes in UTF-8, equal to "ab", and wins by coming second. The serializations are
  // the `serialize` texts followed by `to_string`, with the identifier used only if there are
  // neither. A style leaves explicit texts alone, and the prefix goes on the preferred name but
  // not on the serializations.
  const NameCase cases[] = {
      {.variant = "RedGreen",
       .style = {},
       .prefix = nullptr,
       .preferred = "RedGreen",
       .serializations = {"RedGreen"}},
      {.variant = "RedGreen",
       .style = CaseStyle::SnakeCase,
       .prefix = nullptr,
       .preferred = "red_green",
       .serializations = {"red_green"}},
      {.variant = R"(#[vexil(serialize = "a", serialize = "abc", serialize = "xyz")] V)",
       .style = {},
       .prefix = nullptr,
       .preferred = "xyz",
       .serializations = {"a", "abc", "xyz"}},
      {.variant = R"(#[vexil(serialize = "ab", serialize = "é")] V)",
       .style = {},
       .prefix = nullptr,
       .preferred = "é",
       .serializations = {"ab", "é"}},
      {.variant = R"(#[vexil(to_string = "T", serialize = "longer")] V)",
       .style = {},
       .prefix = nullptr,
       .preferred = "T",
       .serializations = {"longer", "T"}},
      {.variant = R"(#[vexil(to_string = "RG")] RedGreen)",
       .style = CaseStyle::SnakeCase,
       .prefix = nullptr,
       .preferred = "RG",
       .serializations = {"RG"}},
      {.variant = "A", .style = {}, .prefix = "p_", .preferred = "p_A", .serializations = {"A"}},
      {.variant = R"(#[vexil(to_string = "x")] A)",
       .style = {},
       .prefix = "p_",
       .preferred = "p_x",
       .serializations = {"x"}},
      {.variant = R"(#[vexil(serialize = "Keep_As_Is")] RedGreen)",
       .style = CaseStyle::KebabCase,
       .prefix = nullptr,
       .preferred = "Keep_As_Is",
       .serializations = {"Keep_As_Is"}},
  };
  for (const NameCase& c : cases) {
    SourceMap map;
    syntax::InputItem item = parse(String("enum E { ") + c.variant + " }", map);
    VexilVariantProperties props = get_variant_properties(item.variants[0]);
    Optional<AttrText> prefix;
    // The prefix is built from a literal, as a parsed one would be, so that it has both the
    // literal and the text that `value` compares once the prefix is joined to the name.
    if (c.prefix != nullptr) prefix = read_text(syntax::string_literal(c.prefix));
    EXPECT_EQ(value(props.get_preferred_name(c.style, prefix)), c.preferred) << c.variant;
    EXPECT_EQ(values(props.get_serializations(c.style)), c.serializations) << c.variant;
  }
}

TEST(VariantProperties, AStyleThatLeavesNothingOfTheNameIsAnErrorAtTheName) {
  SourceMap map;
  syntax::InputItem item =
      parse("enum E {\n  Ωμέγα, #[vexil(serialize = \"o\")] Ωμ, r#日本 }", map);
  const String message =
      "2:3: serialize_all = \"snake_case\" leaves nothing of the name `Ωμέγα`, which has no "
      "ASCII letter or digit: give the variant a `serialize` or `to_string` text";
  const VexilVariantProperties bare = get_variant_properties(item.variants[0]);
  EXPECT_EQ(diagnostic_of([&] { bare.get_preferred_name(CaseStyle::SnakeCase, {}); }, map),
            message);
  // Both ways of asking for the name must fail with the same message, so it does not matter which
  // of them a caller uses first.
  EXPECT_EQ(diagnostic_of([&] { bare.get_serializations(CaseStyle::SnakeCase); }, map), message);
  // `UpperCase` does not drop non-ASCII letters; it converts them, so the same variant that fails
  // above has a valid name here.
  EXPECT_EQ(value(bare.get_preferred_name(CaseStyle::UpperCase, {})), "ΩΜΈΓΑ");
  // An explicit text is used as it is.
  const VexilVariantProperties named = get_variant_properties(item.variants[1]);
  // The `serialize` text means the identifier is never put into the style, so a name that would
  // fail by itself causes no error.
  EXPECT_EQ(value(named.get_preferred_name(CaseStyle::SnakeCase, {})), "o");
  const VexilVariantProperties raw = get_variant_properties(item.variants[2]);
  // The backquotes are part of the search text: they show that the message names the raw
  // identifier without its `r#`.
  EXPECT_NE(diagnostic_of([&] { raw.ident_as_str(CaseStyle::KebabCase); }, map).find("`日本`"),
            String::npos);
}

// A name joined to a prefix, such as "pPlain", appears nowhere in the source, so its literal
// borrows the span of the part that names the variant: the identifier, or the `to_string` literal
// if there is one. The prefix does not supply the span, so an error about the name points at the
// variant.
TEST(VariantProperties, NamesKeepTheSpanOfTheirSource) {
  SourceMap map;
  syntax::InputItem item = parse(R"(enum E { Plain, #[vexil(to_string = "t")] Named })", map);
  VexilVariantProperties plain = get_variant_properties(item.variants[0]);
  VexilVariantProperties named = get_variant_properties(item.variants[1]);
  Optional<AttrText> prefix = read_text(syntax::string_literal("p"));
  EXPECT_EQ(plain.get_preferred_name({}, prefix).literal.span, item.variants[0].name.span);
  EXPECT_EQ(named.get_preferred_name({}, prefix).literal.span, named.to_string->literal.span);
}

}  // namespace
}  // namespace vexil::helpers
