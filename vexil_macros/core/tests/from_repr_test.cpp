/*
 * Feeds short enum sources to `from_repr_inner` and checks the tokens, spans and diagnostics that
 * come out. Some expansions are compared through named files. The others are put together here:
 * `header` gives the function signature, `discriminant_const` and `arm` give one piece for each
 * variant, `kNone` closes the `match`, and `from_repr_item` wraps the lot in the impl. The pieces
 * are joined as plain text, so their separators and their order matter. Tests on positions pass
 * one `SourceMap` to both the parse and the lookup, since a span has a line and column only
 * through its map.
 */
#include "macros/from_repr.h"

#include <string>

#include "syntax/lex.h"
#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::expand;
using testing::tokens_eq;

// The one item, around its function header, constants and arms.
String from_repr_item(const String& self_ty, const String& header, const String& body) {
  return "#[allow(clippy::use_self)] impl " + self_ty +
         " { #[doc = \"Try to create [Self] from the raw representation\"] " + header + " { " +
         body + " } }";
}

// Constant `k` holds the discriminant of variant `k`.
String discriminant_const(int k, const String& ty, const String& value) {
  // The trailing space lets several constants be joined directly. With `k` = 1, `ty` = `u8` and
  // `value` = `7` the text ends in `const __vexil_discriminant_1: u8 = 7; `.
  return "#[allow(non_upper_case_globals)] const __vexil_discriminant_" + decimal(k) + ": " + ty +
         " = " + value + "; ";
}

// `k` is the variant before the one that gets this value: constant 1 is given
// `previous_plus_one(0)`, which is `__vexil_discriminant_0 + 1`.
String previous_plus_one(int k) { return "__vexil_discriminant_" + decimal(k) + " + 1"; }

String arm(int k, const String& value) {
  // The value is bound and then compared in a guard. Each arm ends in a comma, so arms can be
  // joined and followed by `kNone`.
  return "__vexil_v if __vexil_v == __vexil_discriminant_" + decimal(k) +
         " => ::core::option::Option::Some(" + value + "),";
}

// `vis_const` is whatever stands before `fn`, so a visibility would go there too. The enums
// expanded in this way have none, and their tests pass just `const`.
String header(const String& vis_const, const String& ty, const String& self_ty) {
  return vis_const + " fn from_repr(discriminant: " + ty + ") -> ::core::option::Option<" +
         self_ty + " >";
}

// Must come last, as a wildcard would hide the arms after it. It is needed even when every variant
// has an arm, because Rust doesn't count guarded arms when it checks that a `match` is exhaustive.
constexpr const char* kNone = "_ => ::core::option::Option::None";

TEST(FromRepr, ColorWithEveryShape) {
  EXPECT_TRUE(testing::expands_as_file(from_repr_inner, "from_repr/every_shape"));
}

TEST(FromRepr, DiscriminantsAndConstness) {
  for (const char* file :
       {"from_repr/explicit_discriminants", "from_repr/implicit_after_explicit",
        "from_repr/disabled_variant", "from_repr/empty_tuple_fields",
        "from_repr/empty_named_fields", "from_repr/empty", "from_repr/only_disabled",
        "from_repr/generics", "from_repr/raw_names"}) {
    // `EXPECT_TRUE` lets the loop go on after a mismatch, so one run shows every file that
    // differs.
    EXPECT_TRUE(testing::expands_as_file(from_repr_inner, file));
  }
}

// Each case puts its attributes before the same enum, `enum E { A }`. The chosen type must show up
// twice, as the parameter's type and as the type of the constant; without an integer hint both are
// `usize`.
TEST(FromRepr, ParameterTypeFromTheReprHints) {
  struct Case {
    const char* attrs;
    // The bare name; the loop adds `::core::primitive::` before it.
    const char* type;
  };
  const Case cases[] = {
      {.attrs = "", .type = "usize"},
      {.attrs = "#[repr(u8)]", .type = "u8"},
      {.attrs = "#[repr(u16)]", .type = "u16"},
      {.attrs = "#[repr(u32)]", .type = "u32"},
      {.attrs = "#[repr(u64)]", .type = "u64"},
      {.attrs = "#[repr(u128)]", .type = "u128"},
      {.attrs = "#[repr(usize)]", .type = "usize"},
      {.attrs = "#[repr(i8)]", .type = "i8"},
      {.attrs = "#[repr(i16)]", .type = "i16"},
      {.attrs = "#[repr(i32)]", .type = "i32"},
      {.attrs = "#[repr(i64)]", .type = "i64"},
      {.attrs = "#[repr(i128)]", .type = "i128"},
      {.attrs = "#[repr(isize)]", .type = "isize"},
      {.attrs = "#[repr(C)]", .type = "usize"},
      // The integer hint among others.
      {.attrs = "#[repr(C, u8)]", .type = "u8"},
      {.attrs = "#[repr(align(4), i32)]", .type = "i32"},
      {.attrs = "#[repr()]", .type = "usize"},
      {.attrs = "#[repr = \"u8\"]", .type = "usize"},
      // The compiler joins the hints of every repr attribute.
      {.attrs = "#[repr(C)] #[repr(u16)]", .type = "u16"},
      {.attrs = "#[repr(u16)] #[repr(C)]", .type = "u16"},
      // Hints are names, not paths.
      {.attrs = "#[repr(core::primitive::u32)]", .type = "usize"},
      // The repr is read whatever the enum's own items are, and mistakes in
      // them are not this derive's to report.
      {.attrs = "#[repr(u8)] #[vexil(serialize_all = \"snake_case\", use_phf)]", .type = "u8"},
      {.attrs = "#[repr(u8)] #[vexil(serialise_all = \"snake_case\")]", .type = "u8"},
      {.attrs = "#[vexil(use_phf, use_phf)] #[repr(i16)] #[vexil(prefix = 1)]", .type = "i16"},
      {.attrs = "#[vexil(word)]", .type = "usize"},
  };
  for (const Case& c : cases) {
    const String input = String(c.attrs) + " enum E { A }";
    const String ty = String("::core::primitive::") + c.type;
    // `A` has no written discriminant and is the first variant, so its constant is `0`.
    const String expected = from_repr_item(
        "E", header("const", ty, "E"),
        discriminant_const(0, ty, "0") + "match discriminant {" + arm(0, "E::A") + kNone + "}");
    EXPECT_TRUE(tokens_eq(expand(from_repr_inner, input), expected)) << input;
  }
}

TEST(FromRepr, ParameterTypeKeepsTheAttributeSpan) {
  syntax::SourceMap map;
  const syntax::TokenStream out = from_repr_inner(testing::parse("#[repr(u8)] enum E { A }", map));
  // `... fn from_repr ( discriminant : ::core::primitive::u8 ) ...`
  const syntax::TokenStream& impl_body = out.back().group()->stream;
  const syntax::Group* params = nullptr;
  // Stopping one short keeps `impl_body[i + 1]` in range. The group right after the function's
  // name is its parameter list.
  for (std::size_t i = 0; i + 1 < impl_body.size(); ++i) {
    if (impl_body[i].is_ident("from_repr")) params = impl_body[i + 1].group();
  }
  ASSERT_NE(params, nullptr);
  // The type is written as a path, so the last token of the parameter list is its final name, the
  // only part that comes from the attribute.
  const syntax::TokenTree& ty = params->stream.back();
  ASSERT_TRUE(ty.is_ident("u8"));
  EXPECT_EQ(map.range(ty.span()).start.line, 1u);
  // Columns count from 1: `#[repr(` takes 1 to 7, so `u8` starts at 8.
  EXPECT_EQ(map.range(ty.span()).start.column, 8u);
}

// An enum written by a `macro_rules!`: `#[repr($r)]` with `$r:ty` = `u8`,
// `$e:expr` discriminants. Each fragment reaches the derive as an invisible
// group (`$( ... )` here), and is one operand in the copy too.
TEST(FromRepr, MacroWrittenDiscriminantsKeepTheirValues) {
  const String u8 = "::core::primitive::u8";
  // A group inside a larger expression must keep its grouping: `2 * (1 + 1)` is 4, while `2 * 1 +
  // 1` would be 3. A group that is the whole value needs no parentheses, so `$(3 + 4)` is expected
  // as `3 + 4`. `B` has no value of its own and counts on from constant 0.
  EXPECT_TRUE(tokens_eq(
      testing::expand_from_macro(from_repr_inner,
                                 "#[repr($(u8))] enum E { A = 2 * $(1 + 1), B, "
                                 "D = $(1 + 1) + $(1 + 1) * 2, N = -$(1 + 1), "
                                 "K = $(crate::K), M = $(X::<u8>::MAX) - 1, W = $(3 + 4) }"),
      from_repr_item(
          "E", header("const", u8, "E"),
          discriminant_const(0, u8, "2 * (1 + 1)") +
              discriminant_const(1, u8, previous_plus_one(0)) +
              discriminant_const(2, u8, "(1 + 1) + (1 + 1) * 2") +
              discriminant_const(3, u8, "-(1 + 1)") + discriminant_const(4, u8, "crate::K") +
              discriminant_const(5, u8, "(X::<u8>::MAX) - 1") + discriminant_const(6, u8, "3 + 4") +
              "match discriminant {" + arm(0, "E::A") + arm(1, "E::B") + arm(2, "E::D") +
              arm(3, "E::N") + arm(4, "E::K") + arm(5, "E::M") + arm(6, "E::W") + kNone + "}")));
  // A negative one through a macro still needs a signed repr.
  syntax::SourceMap map;
  // Column 15 is the opening parenthesis of `$(-3)`, so the report points at the whole value and
  // not at the minus sign in column 16.
  EXPECT_EQ(testing::diagnostic_of(
                [&] {
                  from_repr_inner(syntax::parse_item(
                      testing::with_invisible_groups(syntax::lex("enum E { A = $(-3) }", map))));
                },
                map),
            "1:15: `FromRepr` takes a `usize` unless the enum has an integer `#[repr(...)]`: for "
            "a negative discriminant, add a signed one such as `#[repr(i32)]`");
}

TEST(FromRepr, FilterByRustVersionKeepsConst) {
  EXPECT_TRUE(tokens_eq(filter_by_rust_version(syntax::lex("const")), "const"));
}

TEST(FromRepr, Diagnostics) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // Mistakes about the item as a whole are expected at `0:0`, the others at the offending token:
  // `3:23` is the `3` after `serialize =`. `struct S<'a>` breaks two rules and must get the
  // lifetime message, so that check has to come before the one for enums. For `(-2)` the position
  // is that of the parenthesis, column 25.
  const Case cases[] = {
      {.input = "#[repr(u8)] enum Ref<'a> { A(&'a str) }",
       .expected = "0:0: This macro doesn't support enums with lifetimes. The resulting enums "
                   "would be unbounded."},
      // The enum's own items are read for the crate path only; their
      // mistakes are not this derive's to report.
      {.input = "#[vexil(word)] struct S<'a>(&'a u8);",
       .expected = "0:0: This macro doesn't support enums with lifetimes. The resulting enums "
                   "would be unbounded."},
      {.input = "struct S<'a>(&'a u8);",
       .expected = "0:0: This macro doesn't support enums with lifetimes. The resulting enums "
                   "would be unbounded."},
      {.input = "struct S { x: u8 }", .expected = "0:0: This macro only supports enums."},
      {.input = "union U { a: u8 }", .expected = "0:0: This macro only supports enums."},
      {.input = "enum E {\n  A = 1,\n  #[vexil(serialize = 3)] B }",
       .expected = "3:23: expected string literal"},
      // Without an integer repr the parameter is a `usize`.
      {.input = "enum E {\n  A = 1,\n  B = -2 }",
       .expected = "3:7: `FromRepr` takes a `usize` unless the enum has an integer "
                   "`#[repr(...)]`: for a negative discriminant, add a signed one such as "
                   "`#[repr(i32)]`"},
      {.input = "#[repr(C)] enum E { A = (-2) }",
       .expected = "1:25: `FromRepr` takes a `usize` unless the enum has an integer "
                   "`#[repr(...)]`: for a negative discriminant, add a signed one such as "
                   "`#[repr(i32)]`"},
  };
  for (const Case& c : cases) {
    syntax::SourceMap map;
    EXPECT_EQ(testing::diagnostic_of([&] { from_repr_inner(testing::parse(c.input, map)); }, map),
              c.expected)
        << c.input;
  }
}

}  // namespace
}  // namespace vexil::macros
