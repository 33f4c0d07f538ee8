/*
 * Checks what `from_string_inner` generates: a `FromStr` impl, and a `TryFrom<&str>` impl that
 * forwards to it. Most shapes are compared through named files. The perfect hash map is instead
 * rebuilt here, by giving `perfect_hash` the same keys in the same order and writing its tables
 * out as source. The remaining tests cover when a map is built at all, the diagnostics, and the
 * spans of `default_with` calls.
 */
#include "macros/strings/from_string.h"

#include <functional>
#include <string>

#include "macros/strings/perfect_hash.h"
#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

// The whole output for an enum `Name` without generics whose from_str body
// is `body`.
String from_str_impl(const String& name, const String& body) {
  // Only `name` and `body` vary. `try_from` just calls `from_str`, so the body appears once. The
  // error types are spelled as `<Self as Trait>::Err`, which stays unambiguous in Rust even for an
  // enum with a variant called `Err`.
  return R"(#[allow(clippy::use_self)]
      #[automatically_derived] impl ::core::str::FromStr for )" +
         name + R"( {
          type Err = ::vexil::ParseError;
          fn from_str(__vexil_s: &::core::primitive::str) -> ::core::result::Result<)" +
         name + R"(, <Self as ::core::str::FromStr>::Err> { )" + body + R"( }
      }
      #[allow(clippy::use_self)]
      #[automatically_derived] impl ::core::convert::TryFrom<&::core::primitive::str> for )" +
         name + R"( {
          type Error = ::vexil::ParseError;
          fn try_from(__vexil_s: &::core::primitive::str) -> ::core::result::Result<)" +
         name +
         R"(, <Self as ::core::convert::TryFrom<&::core::primitive::str>>::Error> {
              ::core::str::FromStr::from_str(__vexil_s)
          }
      })";
}

// A string object, so that pieces appended to it build new strings (g++ 12
// at -O2 misjudges the bounds when a temporary is appended to).
const String kNotFound = "::core::result::Result::Err(::vexil::ParseError::VariantNotFound)";

TEST(EnumString, Expansions) {
  for (const char* file :
       {"enum_string/empty", "enum_string/only_disabled", "enum_string/arms_by_shape",
        "enum_string/ignoring_case_and_default", "enum_string/few_texts_without_a_map",
        "enum_string/exact_before_ignoring_case", "enum_string/declaration_order",
        "enum_string/prefix_not_parsed"}) {
    EXPECT_TRUE(testing::expands_as_file(from_string_inner, file));
  }
}

TEST(EnumString, DefaultHelperForAnyFieldThatNeedsIt) {
  EXPECT_TRUE(
      testing::expands_as_file(from_string_inner, "enum_string/default_with_on_the_last_field"));
}

TEST(EnumString, GenericsAndCratePath) {
  EXPECT_TRUE(testing::expands_as_file(from_string_inner, "enum_string/generics_and_crate_path"));
}

// `#[vexil(use_phf)] enum E { V0, ..., V«n-1» }` with every
// `every`-th variant ignoring case (none for 0).
String numbered_enum(std::size_t n, std::size_t every) {
  String source = "#[vexil(use_phf)] enum E { ";
  for (std::size_t i = 0; i < n; ++i) {
    // The test for 0 must come first, since `i % 0` is undefined. With `n` = 170 and `every` = 85
    // the attribute lands on `V0` and `V85`; the next multiple, 170, is already out of range.
    if (every != 0 && i % every == 0) source += "#[vexil(ascii_case_insensitive)] ";
    source += "V" + decimal(i) + ", ";
  }
  return source + "}";
}

TEST(EnumString, UsePhfMapsEveryKeyOnceToTheNumberOfItsVariant) {
  // V0 and V85 ignore case: their keys come after the exact ones, in the
  // spellings as written and lowercase (the uppercase one is the same).
  List<String> keys;
  // Runs parallel to `keys`: `numbers[k]` is the arm that `keys[k]` leads to. Two spellings of one
  // variant share a number, so there are 172 keys but 170 numbers.
  List<std::size_t> numbers;
  String arms;
  std::size_t number = 0;  // of the next variant in the map's `match`
  // `first` marks a variant's first key, which writes the arm and takes a new number. A further
  // spelling repeats the last number, so it has to be added straight after the first one.
  const auto key = [&](const String& text, std::size_t variant, bool first) {
    keys.push_back(text);
    if (!first) {
      numbers.push_back(numbers.back());
      return;
    }
    // `V85` is added last and has number 169. Its arm is `_`, because a `match` on a `usize` needs
    // a wildcard to be exhaustive. The first arm reads `0usize => E::V1, `.
    arms += (variant == 85 ? String("_") : decimal(number) + "usize") + " => E::V" +
            decimal(variant) + (variant == 85 ? "" : ", ");
    numbers.push_back(number++);
  };
  // Gives the 168 exact variants the numbers 0 to 167, which leaves 168 for `V0` and 169 for
  // `V85`. The order has to be that of the generated map, as the numbers are part of the compared
  // text.
  for (std::size_t i = 1; i < 170; ++i) {
    if (i != 85) key("V" + decimal(i), i, true);
  }
  for (std::size_t i : {0, 85}) {
    key("V" + decimal(i), i, true);
    key("v" + decimal(i), i, false);
  }
  // The tables as the map's own tests check them, written out in slot order.
  const Optional<PerfectHash> tables = perfect_hash(keys);
  // An assertion that ends the test, because `tables` is dereferenced below.
  ASSERT_TRUE(tables);
  const auto joined = [](const auto& items, const auto& write) {
    String out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + write(item);
    return out;
  };
  const String displacements =
      joined(tables->displacements, [](std::uint32_t d) { return decimal(d); });
  // Each slot holds an index into `keys`. Keys and values are both written by walking `slots`, so
  // they line up: the slot holding 169 gives the key `v0` and, below, the value 168.
  const String slot_keys =
      joined(tables->slots, [&](std::size_t k) { return "\"" + keys[k] + "\""; });
  const String slot_values =
      joined(tables->slots, [&](std::size_t k) { return decimal(numbers[k]); });
  // The expected body has two steps. A hit in the map returns at once. A miss falls through to a
  // `match` that has arms only for the variants ignoring case, since the map holds just two of
  // their spellings; an exact variant's one spelling is already a key.
  EXPECT_TRUE(tokens_eq(
      expand(from_string_inner, numbered_enum(170, 85)),
      from_str_impl(
          "E", R"(static __VEXIL_PHF: ::vexil::_private_phf_reexport_for_macro_if_phf_feature::Map<
              &'static ::core::primitive::str, ::core::primitive::usize> =
              ::vexil::_private_phf_reexport_for_macro_if_phf_feature::Map {
                  seed: )" +
                   decimal(tables->seed) + ", displacements: &[" + displacements + "], keys: &[" +
                   slot_keys + "], values: &[" + slot_values + R"(], };
          if let ::core::option::Option::Some(__vexil_index) =
              ::vexil::_private_phf_reexport_for_macro_if_phf_feature::Map::get(&__VEXIL_PHF, __vexil_s) {
              return ::core::result::Result::Ok(match *__vexil_index { )" +
                   arms + R"( });
          }
          ::core::result::Result::Ok(match __vexil_s {
              _ if <::core::primitive::str>::eq_ignore_ascii_case(__vexil_s, "V0") => E::V0,
              _ if <::core::primitive::str>::eq_ignore_ascii_case(__vexil_s, "V85") => E::V85,
              _ => return )" +
                   kNotFound + ", })")));
}

// The mixed cases sit on either side of a sum of 1: 84/170 + 32/64 is about 0.994 and gives no
// map, while 85/170 + 32/64 is exactly 1 and gives one. The cases with generics repeat the limit
// of 170 to show that parameters don't move it.
TEST(EnumString, UsePhfBuildsTheMapWhereItIsFasterWhateverTheGenerics) {
  // From 170 exact texts or 64 that ignore case; between them, each text
  // counts as that fraction.
  struct Boundary {
    std::size_t exact;
    std::size_t ignoring_case;
    const char* generics;
    // Whether the output must contain the static `__VEXIL_PHF`.
    bool map;
  } cases[] = {
      {.exact = 169, .ignoring_case = 0, .generics = "", .map = false},
      {.exact = 170, .ignoring_case = 0, .generics = "", .map = true},
      {.exact = 0, .ignoring_case = 63, .generics = "", .map = false},
      {.exact = 0, .ignoring_case = 64, .generics = "", .map = true},
      {.exact = 84, .ignoring_case = 32, .generics = "", .map = false},
      {.exact = 85, .ignoring_case = 32, .generics = "", .map = true},
      {.exact = 169, .ignoring_case = 0, .generics = "<T>", .map = false},
      {.exact = 170, .ignoring_case = 0, .generics = "<'a, T: Copy, const N: usize>", .map = true},
  };
  for (const Boundary& c : cases) {
    String source = "#[vexil(use_phf)] enum E" + String(c.generics) + " { ";
    for (std::size_t i = 0; i < c.exact + c.ignoring_case; ++i) {
      // The exact variants come first and the ones ignoring case after them, so the last variant
      // is of the second kind whenever there are any.
      if (i >= c.exact) source += "#[vexil(ascii_case_insensitive)] ";
      source += "V" + decimal(i) + ", ";
    }
    const String out = syntax::to_source(expand(from_string_inner, source + "}"));
    EXPECT_EQ(out.find("__VEXIL_PHF") != String::npos, c.map)
        << c.exact << " " << c.ignoring_case << c.generics;
    // The last variant parses either way: as a key or as a `match` arm.
    const String last = "\"V" + decimal(c.exact + c.ignoring_case - 1) + "\"";
    // With 84 and 32 the last variant is `V115`. The quotes are part of the search, so a longer
    // name that starts the same way can't match.
    EXPECT_NE(out.find(last), String::npos) << out;
  }
}

TEST(EnumString, TryFromReturnTypeClosesWithOneShiftToken) {
  syntax::TokenStream out = expand(from_string_inner, "enum E { A }");
  String printed = syntax::to_source(out);
  // The first `>` closes the argument of `TryFrom` and the second the qualified path. The search
  // is in the printed text, where a space between them would make it fail.
  EXPECT_NE(printed.find(">>::Error"), String::npos) << printed;
}

struct ErrorCase {
  const char* input;
  // The whole text, compared for equality: position and message, with a second note on a line of
  // its own. `no diagnostic` stands for input that must be accepted.
  String expected;
};

TEST(EnumString, Diagnostics) {
  // The position tells what is blamed: `2:3` is the start of the variant with its attributes,
  // `2:26` the text given to `default_with`, and `3:11` the second `default`, followed by the
  // place of the first. A raw name such as `r#type` counts as a function name, while a path or an
  // empty text doesn't.
  const ErrorCase cases[] = {
      {.input = "struct S;", .expected = "0:0: This macro only supports enums."},
      {.input = "enum E {\n  #[vexil(default)] A(String),\n  #[vexil(default)] B(String) }",
       .expected = "3:11: Found multiple occurrences of vexil(default)\n2:11: first one here"},
      // A disabled default variant is simply skipped.
      {.input = "enum E { #[vexil(default, disabled)] A(String), #[vexil(default)] B(String) }",
       .expected = "no diagnostic"},
      {.input = "enum E {\n  #[vexil(default)] Two(String, u8) }",
       .expected = "2:3: Default only works on newtype structs with a single String field"},
      {.input = "enum E {\n  #[vexil(default)] Unit }",
       .expected = "2:3: Default only works on newtype structs with a single String field"},
      {.input = "enum E {\n  #[vexil(default)] S { s: String } }",
       .expected = "2:3: Default only works on newtype structs with a single String field"},
      {.input = "enum E {\n  #[vexil(default_with = \"a::b\")] A(u8) }",
       .expected = "2:26: default_with expects the name of a function, found `a::b`"},
      {.input = "enum E { A { #[vexil(default_with = \"\")] x: u8 } }",
       .expected = "1:37: default_with expects the name of a function, found an empty text"},
      {.input = "enum E { A(#[vexil(nonsense)] u8) }", .expected = "no diagnostic"},
      {.input = "enum E {\n  #[vexil(default_with = \"make\")] A(u8, u8) }",
       .expected = "2:26: default_with on a tuple variant needs exactly one field"},
      {.input = "enum E { #[vexil(default_with = \"r#type\")] A(u8), B { #[vexil(default_with = "
                "\"f2\")] x: u8 } }",
       .expected = "no diagnostic"},
  };
  for (const ErrorCase& c : cases) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { from_string_inner(testing::parse(c.input, map)); }, map),
              c.expected)
        << c.input;
  }
}

// The call of a `default_with` function, parentheses included, is at the
// text, so that a type error in it is reported on the attribute's line.
TEST(EnumString, DefaultWithCallIsAtTheText) {
  syntax::SourceMap map;
  const syntax::InputItem item = testing::parse(
      R"(enum E { V { #[vexil(default_with = "two")] x: u8 }, W(#[vexil(default_with = "one")] u8) })",
      map);
  const syntax::TokenStream out = from_string_inner(item);
  int calls = 0;
  // A `std::function`, because the lambda calls itself by name through the reference capture. It
  // returns nothing, as `ASSERT_NE` requires; a failed assertion leaves only the current call, not
  // the whole test.
  const std::function<void(const syntax::TokenStream&)> visit = [&](const syntax::TokenStream& ts) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
      if (const syntax::Group* g = ts[i].group()) visit(g->stream);
      // A name at the end of a stream has no argument list after it, so it can't be a call, and
      // skipping it keeps `ts[i + 1]` in range.
      if (!ts[i].is_ident("two") || i + 1 == ts.size()) continue;
      const syntax::Group* args = ts[i + 1].group();
      ASSERT_NE(args, nullptr);
      EXPECT_TRUE(args->stream.empty());
      // A span at the call site would put a type error on the derive instead of on the attribute's
      // text.
      EXPECT_NE(ts[i].span(), syntax::Span::call_site());
      // The group as a whole and both of its parentheses carry spans of their own, so each is
      // compared with the name's.
      for (syntax::Span s : {args->span, args->open, args->close}) EXPECT_EQ(s, ts[i].span());
      ++calls;
    }
  };
  visit(out);
  // Without this count the test would also pass if no call were found.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vexil::macros
