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

String discriminant_const(const String& name, const String& ty, const String& value) {
  return "#[allow(non_upper_case_globals)] const " + name + "_DISCRIMINANT: " + ty + " = " + value +
         "; ";
}

String arm(const String& variant, const String& value) {
  return "__vexil_v if __vexil_v == " + variant +
         "_DISCRIMINANT => "
         "::core::option::Option::Some(" +
         value + "),";
}

constexpr const char* kNone = "_ => ::core::option::Option::None";

TEST(FromRepr, ColorWithEveryShape) {
  EXPECT_TRUE(tokens_eq(
      expand(from_repr_inner, "enum Color { Red, Green { range: usize }, Blue(usize), Yellow }"),
      R"(
        #[allow(clippy::use_self)]
        impl Color {
            #[doc = "Try to create [Self] from the raw representation"]
            fn from_repr(__vexil_discriminant: usize) -> Option<Color> {
                #[allow(non_upper_case_globals)] const Red_DISCRIMINANT: usize = 0;
                #[allow(non_upper_case_globals)]
                const Green_DISCRIMINANT: usize = Red_DISCRIMINANT + 1;
                #[allow(non_upper_case_globals)]
                const Blue_DISCRIMINANT: usize = Green_DISCRIMINANT + 1;
                #[allow(non_upper_case_globals)]
                const Yellow_DISCRIMINANT: usize = Blue_DISCRIMINANT + 1;
                match __vexil_discriminant {
                    __vexil_v if __vexil_v == Red_DISCRIMINANT =>
                        ::core::option::Option::Some(Color::Red),
                    __vexil_v if __vexil_v == Green_DISCRIMINANT =>
                        ::core::option::Option::Some(
                            Color::Green { range: ::core::default::Default::default() }),
                    __vexil_v if __vexil_v == Blue_DISCRIMINANT =>
                        ::core::option::Option::Some(
                            Color::Blue(::core::default::Default::default())),
                    __vexil_v if __vexil_v == Yellow_DISCRIMINANT =>
                        ::core::option::Option::Some(Color::Yellow),
                    _ => ::core::option::Option::None
                }
            }
        }
      )"));
}

struct ExpansionCase {
  const char* input;
  String expected;
};

TEST(FromRepr, DiscriminantsAndConstness) {
  const ExpansionCase cases[] = {
      {.input = "#[repr(u8)] enum Vehicle { Car = 1, Truck = 3 }",
       .expected = from_repr_item(
           "Vehicle", "const fn from_repr(__vexil_discriminant: u8) -> Option<Vehicle>",
           discriminant_const("Car", "u8", "1") + discriminant_const("Truck", "u8", "3") +
               "match __vexil_discriminant {" + arm("Car", "Vehicle::Car") +
               arm("Truck", "Vehicle::Truck") + kNone + "}")},
      // An implicit value follows the previous constant, explicit or not;
      // an explicit one is copied as written.
      {.input = "#[repr(i16)] enum Number { One = 1, Two, Ten = (5 * 2), Eleven, Neg = -1 }",
       .expected = from_repr_item(
           "Number", "const fn from_repr(__vexil_discriminant: i16) -> Option<Number>",
           discriminant_const("One", "i16", "1") +
               discriminant_const("Two", "i16", "One_DISCRIMINANT + 1") +
               discriminant_const("Ten", "i16", "(5 * 2)") +
               discriminant_const("Eleven", "i16", "Ten_DISCRIMINANT + 1") +
               discriminant_const("Neg", "i16", "-1") + "match __vexil_discriminant {" +
               arm("One", "Number::One") + arm("Two", "Number::Two") + arm("Ten", "Number::Ten") +
               arm("Eleven", "Number::Eleven") + arm("Neg", "Number::Neg") + kNone + "}")},
      // A disabled variant keeps its constant and its place, but no arm;
      // its fields do not make the function non-const.
      {.input = "pub enum Light { Red, #[vexil(disabled)] Amber(u8), Green }",
       .expected = from_repr_item(
           "Light", "pub const fn from_repr(__vexil_discriminant: usize) -> Option<Light>",
           discriminant_const("Red", "usize", "0") +
               discriminant_const("Amber", "usize", "Red_DISCRIMINANT + 1") +
               discriminant_const("Green", "usize", "Amber_DISCRIMINANT + 1") +
               "match __vexil_discriminant {" + arm("Red", "Light::Red") +
               arm("Green", "Light::Green") + kNone + "}")},
      // Empty field lists are data too.
      {.input = "enum E { A, Empty() }",
       .expected = from_repr_item("E", "fn from_repr(__vexil_discriminant: usize) -> Option<E>",
                                  discriminant_const("A", "usize", "0") +
                                      discriminant_const("Empty", "usize", "A_DISCRIMINANT + 1") +
                                      "match __vexil_discriminant {" + arm("A", "E::A") +
                                      arm("Empty", "E::Empty()") + kNone + "}")},
      {.input = "enum E { Empty {} }",
       .expected = from_repr_item("E", "fn from_repr(__vexil_discriminant: usize) -> Option<E>",
                                  discriminant_const("Empty", "usize", "0") +
                                      "match __vexil_discriminant {" + arm("Empty", "E::Empty {}") +
                                      kNone + "}")},
      {.input = "enum E {}",
       .expected =
           from_repr_item("E", "const fn from_repr(__vexil_discriminant: usize) -> Option<E>",
                          String("match __vexil_discriminant {") + kNone + "}")},
      {.input = "pub(crate) enum E { #[vexil(disabled)] A, #[vexil(disabled)] B }",
       .expected = from_repr_item(
           "E", "pub(crate) const fn from_repr(__vexil_discriminant: usize) -> Option<E>",
           discriminant_const("A", "usize", "0") +
               discriminant_const("B", "usize", "A_DISCRIMINANT + 1") +
               "match __vexil_discriminant {" + kNone + "}")},
      {.input = "enum G<T, const N: usize = 3> where T: Copy { A(T, [u8; N]), B { x: T } }",
       .expected = from_repr_item("<T, const N: usize> G<T, N> where T: Copy",
                                  "fn from_repr(__vexil_discriminant: usize) -> Option<G<T, N> >",
                                  discriminant_const("A", "usize", "0") +
                                      discriminant_const("B", "usize", "A_DISCRIMINANT + 1") +
                                      "match __vexil_discriminant {" +
                                      arm("A",
                                          "G::A(::core::default::Default::default(), "
                                          "::core::default::Default::default())") +
                                      arm("B", "G::B { x: ::core::default::Default::default() }") +
                                      kNone + "}")},
      {.input = "enum K { r#match, r#type = 4 }",
       .expected = from_repr_item(
           "K", "const fn from_repr(__vexil_discriminant: usize) -> Option<K>",
           discriminant_const("r#match", "usize", "0") +
               discriminant_const("r#type", "usize", "4") + "match __vexil_discriminant {" +
               arm("r#match", "K::r#match") + arm("r#type", "K::r#type") + kNone + "}")},
  };
  for (const ExpansionCase& c : cases) {
    EXPECT_TRUE(tokens_eq(expand(from_repr_inner, c.input), c.expected)) << c.input;
  }
}

TEST(FromRepr, ParameterTypeFromTheLastRepr) {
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
      {.attrs = "#[repr(usize)]", .type = "usize"},
      {.attrs = "#[repr(i8)]", .type = "i8"},
      {.attrs = "#[repr(i16)]", .type = "i16"},
      {.attrs = "#[repr(i32)]", .type = "i32"},
      {.attrs = "#[repr(i64)]", .type = "i64"},
      {.attrs = "#[repr(isize)]", .type = "isize"},
      {.attrs = "#[repr(C)]", .type = "usize"},
      {.attrs = "#[repr(C, u8)]", .type = "usize"},
      {.attrs = "#[repr(u128)]", .type = "usize"},
      {.attrs = "#[repr(i128)]", .type = "usize"},
      {.attrs = "#[repr()]", .type = "usize"},
      {.attrs = "#[repr = \"u8\"]", .type = "usize"},
      {.attrs = "#[repr(C)] #[repr(u16)]", .type = "u16"},
      {.attrs = "#[repr(u16)] #[repr(C)]", .type = "usize"},
      // The last path segment decides; the type keeps its path.
      {.attrs = "#[repr(core::primitive::u32)]", .type = "core::primitive::u32"},
      // The enum's own attributes are read only for the repr: a malformed
      // one is no error here, and the repr is then not used.
      {.attrs = "#[repr(u8)] #[vexil(word)]", .type = "usize"},
      {.attrs = "#[repr(u8)] #[vexil(prefix = \"a\", prefix = \"b\")]", .type = "usize"},
  };
  for (const Case& c : cases) {
    const String input = String(c.attrs) + " enum E { A }";
    const String expected = from_repr_item(
        "E", String("const fn from_repr(__vexil_discriminant: ") + c.type + ") -> Option<E>",
        discriminant_const("A", c.type, "0") + "match __vexil_discriminant {" + arm("A", "E::A") +
            kNone + "}");
    EXPECT_TRUE(tokens_eq(expand(from_repr_inner, input), expected)) << input;
  }
}

TEST(FromRepr, ParameterTypeKeepsTheAttributeSpan) {
  syntax::SourceMap map;
  const syntax::TokenStream out = from_repr_inner(testing::parse("#[repr(u8)] enum E { A }", map));
  // `... fn from_repr ( __vexil_discriminant : u8 ) ...`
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
      {.input = "#[vexil(word)] struct S<'a>(&'a u8);",
       .expected = "0:0: This macro doesn't support enums with lifetimes. The resulting enums "
                   "would be unbounded."},
      {.input = "struct S { x: u8 }", .expected = "0:0: This macro only supports enums."},
      {.input = "union U { a: u8 }", .expected = "0:0: This macro only supports enums."},
      {.input = "enum E {\n  A = 1,\n  #[vexil(serialize = 3)] B }",
       .expected = "3:23: expected string literal"},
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
