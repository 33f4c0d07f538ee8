#include "macros/from_repr.h"

#include <string>

#include "syntax/lex.h"
#include "test_support.h"

namespace vexil::macros {
namespace {

using testing::ExpansionCase;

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
  return "#[allow(non_upper_case_globals)] const __vexil_discriminant_" + decimal(k) + ": " + ty +
         " = " + value + "; ";
}

String previous_plus_one(int k) { return "__vexil_discriminant_" + decimal(k) + " + 1"; }

String arm(int k, const String& value) {
  return "__vexil_v if __vexil_v == __vexil_discriminant_" + decimal(k) +
         " => ::core::option::Option::Some(" + value + "),";
}

String header(const String& vis_const, const String& ty, const String& self_ty) {
  return vis_const + " fn from_repr(discriminant: " + ty + ") -> ::core::option::Option<" +
         self_ty + " >";
}

constexpr const char* kUsize = "::core::primitive::usize";
constexpr const char* kNone = "_ => ::core::option::Option::None";

TEST(FromRepr, ColorWithEveryShape) {
  EXPECT_TRUE(tokens_eq(
      expand(from_repr_inner, "enum Color { Red, Green { range: usize }, Blue(usize), Yellow }"),
      R"(
        #[allow(clippy::use_self)]
        impl Color {
            #[doc = "Try to create [Self] from the raw representation"]
            fn from_repr(discriminant: ::core::primitive::usize)
                -> ::core::option::Option<Color> {
                #[allow(non_upper_case_globals)]
                const __vexil_discriminant_0: ::core::primitive::usize = 0;
                #[allow(non_upper_case_globals)]
                const __vexil_discriminant_1: ::core::primitive::usize =
                    __vexil_discriminant_0 + 1;
                #[allow(non_upper_case_globals)]
                const __vexil_discriminant_2: ::core::primitive::usize =
                    __vexil_discriminant_1 + 1;
                #[allow(non_upper_case_globals)]
                const __vexil_discriminant_3: ::core::primitive::usize =
                    __vexil_discriminant_2 + 1;
                match discriminant {
                    __vexil_v if __vexil_v == __vexil_discriminant_0 =>
                        ::core::option::Option::Some(Color::Red),
                    __vexil_v if __vexil_v == __vexil_discriminant_1 =>
                        ::core::option::Option::Some(Color::Green {
                            range: <usize as ::core::default::Default>::default()
                        }),
                    __vexil_v if __vexil_v == __vexil_discriminant_2 =>
                        ::core::option::Option::Some(
                            Color::Blue(<usize as ::core::default::Default>::default())),
                    __vexil_v if __vexil_v == __vexil_discriminant_3 =>
                        ::core::option::Option::Some(Color::Yellow),
                    _ => ::core::option::Option::None
                }
            }
        }
      )"));
}

TEST(FromRepr, DiscriminantsAndConstness) {
  const String u8 = "::core::primitive::u8";
  const String i16 = "::core::primitive::i16";
  const ExpansionCase<> cases[] = {
      {.input = "#[repr(u8)] enum Vehicle { Car = 1, Truck = 3 }",
       .expected = from_repr_item("Vehicle", header("const", u8, "Vehicle"),
                                  discriminant_const(0, u8, "1") + discriminant_const(1, u8, "3") +
                                      "match discriminant {" + arm(0, "Vehicle::Car") +
                                      arm(1, "Vehicle::Truck") + kNone + "}")},
      // An implicit value follows the previous constant, explicit or not;
      // an explicit one is copied as written, and a name in it is the
      // user's, whatever it is called.
      {.input = "#[repr(i16)] enum Number { One = 1, Two, Ten = (5 * 2), Eleven, Neg = -1, "
                "Named = X_DISCRIMINANT }",
       .expected = from_repr_item(
           "Number", header("const", i16, "Number"),
           discriminant_const(0, i16, "1") + discriminant_const(1, i16, previous_plus_one(0)) +
               discriminant_const(2, i16, "(5 * 2)") +
               discriminant_const(3, i16, previous_plus_one(2)) + discriminant_const(4, i16, "-1") +
               discriminant_const(5, i16, "X_DISCRIMINANT") + "match discriminant {" +
               arm(0, "Number::One") + arm(1, "Number::Two") + arm(2, "Number::Ten") +
               arm(3, "Number::Eleven") + arm(4, "Number::Neg") + arm(5, "Number::Named") + kNone +
               "}")},
      // A disabled variant keeps its constant and its place, but no arm;
      // its fields do not make the function non-const.
      {.input = "pub enum Light { Red, #[vexil(disabled)] Amber(u8), Green }",
       .expected = from_repr_item("Light", header("pub const", kUsize, "Light"),
                                  discriminant_const(0, kUsize, "0") +
                                      discriminant_const(1, kUsize, previous_plus_one(0)) +
                                      discriminant_const(2, kUsize, previous_plus_one(1)) +
                                      "match discriminant {" + arm(0, "Light::Red") +
                                      arm(2, "Light::Green") + kNone + "}")},
      // Empty field lists are data too.
      {.input = "enum E { A, Empty() }",
       .expected = from_repr_item("E", header("", kUsize, "E"),
                                  discriminant_const(0, kUsize, "0") +
                                      discriminant_const(1, kUsize, previous_plus_one(0)) +
                                      "match discriminant {" + arm(0, "E::A") +
                                      arm(1, "E::Empty()") + kNone + "}")},
      {.input = "enum E { Empty {} }",
       .expected = from_repr_item("E", header("", kUsize, "E"),
                                  discriminant_const(0, kUsize, "0") + "match discriminant {" +
                                      arm(0, "E::Empty {}") + kNone + "}")},
      {.input = "enum E {}",
       .expected = from_repr_item("E", header("const", kUsize, "E"),
                                  String("match discriminant {") + kNone + "}")},
      {.input = "pub(crate) enum E { #[vexil(disabled)] A, #[vexil(disabled)] B }",
       .expected = from_repr_item("E", header("pub(crate) const", kUsize, "E"),
                                  discriminant_const(0, kUsize, "0") +
                                      discriminant_const(1, kUsize, previous_plus_one(0)) +
                                      "match discriminant {" + kNone + "}")},
      {.input = "enum G<T, const N: usize = 3> where T: Copy { A(T, [u8; N]), B { x: Box<Self> } }",
       .expected = from_repr_item(
           "<T, const N: usize> G<T, N> where T: Copy", header("", kUsize, "G<T, N>"),
           discriminant_const(0, kUsize, "0") +
               discriminant_const(1, kUsize, previous_plus_one(0)) + "match discriminant {" +
               arm(0,
                   "G::A(<T as ::core::default::Default>::default(), "
                   "<[u8; N] as ::core::default::Default>::default())") +
               arm(1, "G::B { x: <Box<G<T, N> > as ::core::default::Default>::default() }") +
               kNone + "}")},
      {.input = "enum K { r#match, r#type = 4 }",
       .expected = from_repr_item("K", header("const", kUsize, "K"),
                                  discriminant_const(0, kUsize, "0") +
                                      discriminant_const(1, kUsize, "4") + "match discriminant {" +
                                      arm(0, "K::r#match") + arm(1, "K::r#type") + kNone + "}")},
  };
  for (const ExpansionCase<>& c : cases) {
    EXPECT_TRUE(tokens_eq(expand(from_repr_inner, c.input), c.expected)) << c.input;
  }
}

TEST(FromRepr, ParameterTypeFromTheReprHints) {
  struct Case {
    const char* attrs;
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
      // The repr is read whatever the enum's own items are.
      {.attrs = "#[repr(u8)] #[vexil(serialize_all = \"snake_case\", use_phf)]", .type = "u8"},
  };
  for (const Case& c : cases) {
    const String input = String(c.attrs) + " enum E { A }";
    const String ty = String("::core::primitive::") + c.type;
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
  for (std::size_t i = 0; i + 1 < impl_body.size(); ++i) {
    if (impl_body[i].is_ident("from_repr")) params = impl_body[i + 1].group();
  }
  ASSERT_NE(params, nullptr);
  const syntax::TokenTree& ty = params->stream.back();
  ASSERT_TRUE(ty.is_ident("u8"));
  EXPECT_EQ(map.range(ty.span()).start.line, 1u);
  EXPECT_EQ(map.range(ty.span()).start.column, 8u);
}

TEST(FromRepr, FilterByRustVersionKeepsConst) {
  EXPECT_TRUE(tokens_eq(filter_by_rust_version(syntax::lex("const")), "const"));
}

TEST(FromRepr, Diagnostics) {
  struct Case {
    const char* input;
    const char* expected;
  };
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
