/*
 * Tests parse_item, which turns the tokens of an enum, struct or union into an InputItem. The
 * accepting tests lex a source, parse it and compare either a short text built by the summary
 * helpers or the tokens that the item keeps. The rejecting test compares the position and wording
 * of the diagnostic. The last test takes one token at a time out of a rich enum and requires that
 * parse_item either returns or throws a Diagnostic.
 */
#include <algorithm>
#include <string>

#include "base/list.h"
#include "syntax/item.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

using testing::diagnostic_of;
using testing::tokens_eq;

// Both sides of a comparison pass through here, so an expectation can be spaced for reading
// whatever spacing to_source picks. `x as T` becomes `xasT` on both sides, which means that these
// tests do not notice a change in spacing.
String squash(StringView text) {
  String out;
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

// A unit shape gives no text, while an empty tuple or brace shape still gives `()` or `{}`, so
// `C`, `C()` and `C {}` stay distinct. Attributes and visibility are left out: `{ x: u8, pub y: T
// }` becomes `{x:u8,y:T}`.
String fields_summary(FieldShape shape, const vexil::List<VariantField>& fields) {
  if (shape == FieldShape::Unit) return "";
  String out = shape == FieldShape::Named ? "{" : "(";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ",";
    if (fields[i].name) out += fields[i].name->text + ":";
    out += to_source(fields[i].ty);
  }
  return out + (shape == FieldShape::Named ? "}" : ")");
}

// The variants as `A; B(u8, T); C{x: u8} = 1`, spaces dropped.
String variants_summary(const InputItem& item) {
  String out;
  for (const EnumVariant& v : item.variants) {
    // Once a variant is written the text holds at least its name, so an empty text marks the first
    // variant, which takes no separator.
    if (!out.empty()) out += ";";
    out += v.name.text + fields_summary(v.shape, v.fields);
    if (v.discriminant) out += "=" + to_source(*v.discriminant);
  }
  // Squashing comes last because to_source puts spaces inside types and expressions too.
  return squash(out);
}

TEST(ParseItem, EnumsTheLanguageAccepts) {
  struct Case {
    const char* source;
    // Cases that leave the name out expect an enum called E.
    const char* name = "E";
    const char* variants;
  } cases[] = {
      {.source = "enum E {}", .variants = ""},
      {.source = "enum E { A, B, }", .variants = "A; B"},
      {.source = "pub(crate) enum Color { Red, Green }", .name = "Color", .variants = "Red; Green"},
      {.source = "enum E { A(u8, Vec<HashMap<K, V>>), B { x: u8, pub y: fn(A) -> B }, C(), D {} }",
       .variants = "A(u8, Vec<HashMap<K, V>>); B{x: u8, y: fn(A) -> B}; C(); D{}"},
      {.source = "enum E<'a, T: Clone + 'a, const N: usize = 3> where T: Iterator<Item = (A, B)> "
                 "{ A(&'a mut T, [u8; N]), B(<T as Trait>::Out, dyn A + B) }",
       .variants = "A(&'a mut T, [u8; N]); B(<T as Trait>::Out, dyn A + B)"},
      {.source = "enum E { A(impl Trait), B(m!(a, b)), C(Box<dyn Fn(u8) -> Result<(), E>>), "
                 "D((A, B), ()), E(pub (A, B)), F(pub(crate) u8, pub(in a::b) i8) }",
       .variants = "A(impl Trait); B(m!(a, b)); C(Box<dyn Fn(u8) -> Result<(), E>>); "
                   "D((A, B), ()); E((A, B)); F(u8, i8)"},
      {.source = "enum r#E { r#type(u8), B { r#fn: u8 } }",
       .name = "r#E",
       .variants = "r#type(u8); B{r#fn: u8}"},
      {.source = "enum E { #[vexil(serialize = \"a\")] /// doc\n A { #[vexil(x)] x: u8 }, pub B }",
       .variants = "A{x: u8}; B"},
      {.source = "enum E<F> where for<'a> F: Fn(&'a T), 'a: 'b, [T; N]: Sized, "
                 "<T as Trait>::Assoc: Clone, { A }",
       .variants = "A"},
      // Discriminants: a comma ends one unless it stands inside generic
      // arguments; a `<` after an operand is a comparison.
      {.source = "enum E { A = 1, B = 1 << 2, C = f::<A, B>(), D = <A as B<C, D>>::X, E = X < Y, "
                 "F = N as usize + 1, G = -1, H = if a < b { 1 } else { 2 }, I = x as T<A, B>, "
                 "J = a.f::<A, B>() > 2, K = (1, 2).0, L = if x as i64 <= 2 { 1 } else { 2 }, "
                 "M = x as i64 <= 2, N }",
       .variants = "A = 1; B = 1 << 2; C = f::<A, B>(); D = <A as B<C, D>>::X; E = X < Y; "
                   "F = N as usize + 1; G = -1; H = if a < b { 1 } else { 2 }; I = x as T<A, B>; "
                   "J = a.f::<A, B>() > 2; K = (1, 2).0; L = if x as i64 <= 2 { 1 } else { 2 }; "
                   "M = x as i64 <= 2; N"},
      {.source = "enum E { A(u8) = 1, B { x: u8 } = 2 }", .variants = "A(u8) = 1; B{x: u8} = 2"},
      // Keywords of later editions, which the compiler hands over only where
      // the crate's edition reads them as identifiers.
      {.source = "enum E<gen, async> { A { try: dyn, gen: gen }, await(async) }",
       .variants = "A{try: dyn, gen: gen}; await(async)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // A Diagnostic is not caught in this loop, so an enum that is wrongly refused fails the test
    // and ends it before the cases that follow.
    InputItem item = parse_item(lex(c.source));
    EXPECT_EQ(item.kind, ItemKind::Enum);
    EXPECT_EQ(item.name.text, c.name);
    // Since visibility is not in the summary, `E(pub (A, B))` is expected as `E((A, B))`: the
    // parentheses are a tuple type there, whereas in `F(pub(crate) u8)` they belong to the
    // visibility and must vanish with it.
    EXPECT_EQ(variants_summary(item), squash(c.variants));
  }
}

TEST(ParseItem, KeepsAttributesVisibilityAndTheVariantAsWritten) {
  InputItem item = parse_item(lex(R"(
      /// Docs.
      #[vexil(serialize_all = "snake_case")]
      #[rustfmt::skip]
      pub(crate) enum E {
          #[vexil(to_string = "a")]
          /// A doc.
          pub A { #[vexil(default_with = "f")] pub(crate) x: u8 } = 3,
          B(#[a] pub u8),
      })"));
  // The doc comment counts as an attribute, so there are three, in source order.
  ASSERT_EQ(item.attrs.size(), 3u);
  EXPECT_EQ(item.attrs[0].style, AttrStyle::NameValue);
  EXPECT_TRUE(tokens_eq(item.attrs[0].path, "doc"));
  // The lexer hands a doc comment over as `#[doc = r" Docs."]`; the space after the slashes is
  // part of the text.
  EXPECT_TRUE(tokens_eq(item.attrs[0].value, "r\" Docs.\""));
  EXPECT_EQ(item.attrs[1].style, AttrStyle::List);
  EXPECT_TRUE(tokens_eq(item.attrs[1].args.stream, "serialize_all = \"snake_case\""));
  EXPECT_EQ(item.attrs[2].style, AttrStyle::Word);
  EXPECT_TRUE(tokens_eq(item.attrs[2].path, "rustfmt::skip"));
  // The path covers what names the attribute, while the tokens cover all of it, from the `#` to
  // the closing bracket.
  EXPECT_TRUE(tokens_eq(item.attrs[2].tokens, "#[rustfmt::skip]"));
  EXPECT_TRUE(tokens_eq(item.vis, "pub(crate)"));

  ASSERT_EQ(item.variants.size(), 2u);
  const EnumVariant& a = item.variants[0];
  EXPECT_EQ(a.attrs.size(), 2u);
  // A variant's tokens run from its first attribute to the end of its discriminant. The comma that
  // separates it from the next variant is not among them, and the same holds for B below.
  EXPECT_TRUE(tokens_eq(a.tokens, R"(#[vexil(to_string = "a")] /// A doc.
      pub A { #[vexil(default_with = "f")] pub(crate) x: u8 } = 3)"));
  ASSERT_EQ(a.fields.size(), 1u);
  // The attribute inside the braces belongs to the field x, which is why the variant itself counts
  // two and not three.
  EXPECT_EQ(a.fields[0].attrs.size(), 1u);
  EXPECT_TRUE(tokens_eq(a.fields[0].vis, "pub(crate)"));
  const EnumVariant& b = item.variants[1];
  EXPECT_TRUE(tokens_eq(b.tokens, "B(#[a] pub u8)"));
  ASSERT_EQ(b.fields.size(), 1u);
  // A tuple field has no name, and its `pub` must be found even though an attribute stands before
  // it.
  EXPECT_FALSE(b.fields[0].name.has_value());
  EXPECT_TRUE(tokens_eq(b.fields[0].vis, "pub"));
}

TEST(ParseItem, StructsAndUnions) {
  struct Case {
    const char* source;
    ItemKind kind;
    FieldShape shape;
    const char* fields;
    // Cases without a where clause leave this at 0.
    std::size_t where_predicates = 0;
  } cases[] = {
      {.source = "struct S;", .kind = ItemKind::Struct, .shape = FieldShape::Unit, .fields = ""},
      {.source = "struct S(u8, pub T);",
       .kind = ItemKind::Struct,
       .shape = FieldShape::Unnamed,
       .fields = "(u8, T)"},
      {.source = "struct S<T>(T) where T: Copy;",
       .kind = ItemKind::Struct,
       .shape = FieldShape::Unnamed,
       .fields = "(T)",
       .where_predicates = 1},
      {.source = "pub struct S<T> where T: X, U: Y { a: T, pub b: Vec<U> }",
       .kind = ItemKind::Struct,
       .shape = FieldShape::Named,
       .fields = "{a: T, b: Vec<U>}",
       .where_predicates = 2},
      {.source = "struct S<T> where T: X;",
       .kind = ItemKind::Struct,
       .shape = FieldShape::Unit,
       .fields = "",
       .where_predicates = 1},
      {.source = "union U { a: u8, b: f32 }",
       .kind = ItemKind::Union,
       .shape = FieldShape::Named,
       .fields = "{a: u8, b: f32}"},
      {.source = "pub union U<T> where T: Copy { a: T }",
       .kind = ItemKind::Union,
       .shape = FieldShape::Named,
       .fields = "{a: T}",
       .where_predicates = 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    InputItem item = parse_item(lex(c.source));
    EXPECT_EQ(item.kind, c.kind);
    EXPECT_EQ(item.struct_shape, c.shape);
    EXPECT_EQ(squash(fields_summary(item.struct_shape, item.struct_fields)), squash(c.fields));
    // The clause follows the fields of a tuple struct, as in `struct S<T>(T) where T: Copy;`, but
    // precedes the braces of named fields. Both places must fill the same list; `where T: X, U: Y`
    // counts as 2.
    EXPECT_EQ(item.generics.where_predicates.size(), c.where_predicates);
  }
}

TEST(ParseItem, RejectsWhatIsNoDeriveInputAtTheOffendingToken) {
  struct Case {
    const char* source;
    // Line and column, counted from 1, then the message. Input that ends at the top level has no
    // token to point at and gives 0:0. Input that ends inside a group is reported at the closing
    // delimiter: in `enum E { A = }` that is the `}` in column 14.
    const char* expected;
  } cases[] = {
      {.source = "fn f() {}", .expected = "1:1: expected one of: `enum`, `struct`, `union`"},
      {.source = "pub trait T {}", .expected = "1:5: expected one of: `enum`, `struct`, `union`"},
      {.source = "",
       .expected = "0:0: unexpected end of input, expected one of: `enum`, `struct`, `union`"},
      {.source = "enum {}", .expected = "1:6: expected identifier"},
      {.source = "union {}", .expected = "1:7: expected identifier"},
      {.source = "enum fn {}", .expected = "1:6: expected identifier, found keyword `fn`"},
      {.source = "enum E", .expected = "0:0: unexpected end of input, expected curly braces"},
      {.source = "enum E {} x", .expected = "1:11: unexpected token"},
      {.source = "enum E { A B }", .expected = "1:12: expected `,`"},
      {.source = "enum E {\n    A,\n    B: u8,\n}", .expected = "3:6: expected `,`"},
      {.source = "enum E { A = }",
       .expected = "1:14: unexpected end of input, expected expression"},
      {.source = "enum E { A(u8,,) }", .expected = "1:15: expected type"},
      {.source = "enum E { A { x u8 } }", .expected = "1:16: expected `:`"},
      {.source = "enum E { #[vexil] }",
       .expected = "1:19: unexpected end of input, expected identifier"},
      {.source = "enum E<T { A }", .expected = "1:10: expected `,` or `>`"},
      {.source = "enum E<fn> {}", .expected = "1:8: expected identifier, found keyword `fn`"},
      {.source = "enum E<const N> {}", .expected = "1:15: expected `:`"},
      {.source = "enum E where , {}", .expected = "1:14: expected where predicate"},
      {.source = "#![allow(x)] enum E {}", .expected = "1:2: unexpected inner attribute"},
      {.source = "# enum E {}", .expected = "1:3: expected square brackets"},
      {.source = "#[a =] enum E {}",
       .expected = "1:6: unexpected end of input, expected expression"},
      {.source = "#[a(b) c] enum E {}", .expected = "1:8: unexpected token"},
      {.source = "struct S(u8)", .expected = "0:0: unexpected end of input, expected `;`"},
      {.source = "struct S",
       .expected = "0:0: unexpected end of input, expected curly braces or `;`"},
      {.source = "union U;", .expected = "1:8: expected curly braces"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // Each case gets its own map, so that positions count from the start of its source. The same
    // map must then serve diagnostic_of, which turns spans into lines and columns.
    SourceMap map;
    // Lexing stays outside the call below, so a diagnostic of the lexer cannot pass for one of the
    // parser.
    TokenStream tokens = lex(c.source, map);
    EXPECT_EQ(diagnostic_of([&] { parse_item(tokens); }, map), c.expected);
  }
}

// Every position of a token, as the indices leading to it through groups.
void token_paths(const TokenStream& tokens, vexil::List<std::size_t>& prefix,
                 vexil::List<vexil::List<std::size_t>>& out) {
  // A group is listed before its contents: `a (b c)` gives the paths {0}, {1}, {1, 0} and {1, 1}.
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // The whole recursion shares one prefix. This push is undone at the end of the round, so the
    // caller finds its prefix unchanged.
    prefix.push_back(i);
    out.push_back(prefix);
    if (const Group* g = tokens[i].group()) token_paths(g->stream, prefix, out);
    prefix.pop_back();
  }
}

TEST(ParseItem, AnyMalformedInputIsADiagnostic) {
  // Each token of a rich item removed in turn, at every nesting level.
  TokenStream item = lex(R"(
      #[vexil(a = "b")] pub(in a::b) enum E<'a: 'b, T: Fn(&'a u8) -> u8 = X, const N: usize = 3>
      where for<'x> T: Iterator<Item = (A, B)>, [T; N]: Sized {
          #[a] A { #[b] pub x: Vec<HashMap<K, V>> } = f::<A, B>() < 2,
          B(pub (A, B), <T as Tr<C, D>>::X) = <A as B<C>>::X,
          C,
      })");
  vexil::List<std::size_t> prefix;
  vexil::List<vexil::List<std::size_t>> paths;
  token_paths(item, prefix, paths);
  for (const vexil::List<std::size_t>& path : paths) {
    // Every path starts from the full item again, so that just one token, or one group with its
    // contents, is missing at a time.
    TokenStream copy = item;
    TokenStream* stream = &copy;
    // All indices but the last lead to groups, because token_paths descends into nothing else, so
    // group() is not null here. The path {3, 1} enters token 3 and leaves token 1 of its stream to
    // be dropped.
    for (std::size_t depth = 0; depth + 1 < path.size(); ++depth) {
      stream = &(*stream)[path[depth]].group()->stream;
    }
    // The stream is rebuilt without the token and then put back in place. Only the contents of the
    // enclosing group change; its delimiters stay.
    TokenStream kept;
    for (std::size_t i = 0; i < stream->size(); ++i) {
      if (i != path.back()) kept.push_back(std::move((*stream)[i]));
    }
    *stream = std::move(kept);
    // Both outcomes pass, since some removals leave a valid item: the comma after `C` may go, for
    // one. An exception of another type is not caught here and fails the test.
    try {
      parse_item(copy);
    } catch (const Diagnostic&) {
    }
  }
}

}  // namespace
}  // namespace vexil::syntax
