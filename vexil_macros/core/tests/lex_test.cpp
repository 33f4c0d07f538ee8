/*
 * Checks the lexer that turns Rust source into token trees, along with the rules for identifiers.
 * Two printers, kinds and positions, flatten a nested stream into one line of text, so a table row
 * can state a whole result as a string. Successful input is checked for its tokens, for doc
 * comments rewritten as attributes, and for spans, which are either recorded in a SourceMap or
 * fixed by the caller. Failing input is checked for the message and the character it points at.
 * The last tests compare identifier validity with what the lexer accepts.
 */
#include "syntax/lex.h"

#include <string>

#include "base/error.h"
#include "base/list.h"
#include "base/str.h"
#include "syntax/ident.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

using testing::diagnostic_of;

// A token stream written out kind by kind: I(ident), P(c) for an Alone and
// J(c) for a Joint punct, L(text) for a literal, delimiters for groups.
String kinds(const TokenStream& tokens) {
  // Recurses into groups, and each level starts with its own empty text. Spaces therefore appear
  // only between siblings, so `f(a)` gives `I(f) (I(a))` and an empty group gives `()`.
  String out;
  for (const TokenTree& t : tokens) {
    if (!out.empty()) out += ' ';
    if (const Ident* i = t.ident()) {
      out += "I(" + i->text + ")";
    } else if (const Punct* p = t.punct()) {
      // The conversion to String is needed: adding a character to a plain literal would move the
      // pointer instead of appending.
      out += String(p->spacing == Spacing::Joint ? "J(" : "P(") + p->ch + ")";
    } else if (const Literal* l = t.literal()) {
      out += "L(" + l->text + ")";
    } else {
      // A token that is none of the three kinds above is taken to be a group, so the pointer is
      // used without a check.
      const Group* g = t.group();
      // The remaining delimiter, a group without visible brackets, is shown as `<>`.
      const char* d = g->delimiter == Delimiter::Parenthesis ? "()"
                      : g->delimiter == Delimiter::Bracket   ? "[]"
                      : g->delimiter == Delimiter::Brace     ? "{}"
                                                             : "<>";
      out += d[0] + kinds(g->stream) + d[1];
    }
  }
  return out;
}

struct KindCase {
  StringView source;
  StringView tokens;
};

TEST(Lex, GivesTheCompilersTokens) {
  // Some rows turn on what follows. `'a'` is one literal, but `'a` is a Joint quote and an
  // identifier. A dot belongs to the number in `1.`, but not in `1..2` or `1.foo`, where it starts
  // separate puncts. After the dot in `x.0.1` the lexer reads one literal, 0.1. Operators are
  // split into characters, each Joint when another punct follows directly, so `..=` becomes J(.)
  // J(.) P(=).
  const KindCase cases[] = {
      {.source = "foo _ _x x1 r#type r#fn", .tokens = "I(foo) I(_) I(_x) I(x1) I(r#type) I(r#fn)"},
      {.source = "Été größe名前 a\u2028b", .tokens = "I(Été) I(größe名前) I(a) I(b)"},
      // A combining mark continues an identifier; a space ends one.
      {.source = "e\u0301 _\u0660 a\u0085b", .tokens = "I(e\u0301) I(_\u0660) I(a) I(b)"},
      {.source = "'a 'static '_ 'r#a &'a",
       .tokens = "J(') I(a) J(') I(static) J(') I(_) J(') I(r#a) P(&) J(') I(a)"},
      {.source = R"('a' '\n' '\'' '\\' '\u{1F600}' 'é' '"' '/')",
       .tokens = R"(L('a') L('\n') L('\'') L('\\') L('\u{1F600}') L('é') L('"') L('/'))"},
      {.source = R"(b'x' b'\'' b'\x7f')", .tokens = R"(L(b'x') L(b'\'') L(b'\x7f'))"},
      {.source = ":: -> => ..= += && a:b a: b",
       .tokens = "J(:) P(:) J(-) P(>) J(=) P(>) J(.) J(.) P(=) J(+) P(=) J(&) P(&) I(a) P(:) I(b) "
                 "I(a) P(:) I(b)"},
      {.source = "! # $ % & * + , - . / : ; < = > ? @ ^ | ~",
       .tokens = "P(!) P(#) P($) P(%) P(&) P(*) P(+) P(,) P(-) P(.) P(/) P(:) P(;) P(<) P(=) P(>) "
                 "P(?) P(@) P(^) P(|) P(~)"},
      // A comment, a group or a quote after a punct leaves it Alone.
      {.source = "+// c\n-/* c */*'a #[x] &'x'",
       .tokens = "P(+) P(-) P(*) J(') I(a) P(#) [I(x)] P(&) L('x')"},
      {.source = R"("a\"b" "\\" "" "multi
line" "a"suffix)",
       .tokens = "L(\"a\\\"b\") L(\"\\\\\") L(\"\") L(\"multi\nline\") L(\"a\"suffix)"},
      {.source = R"##(r"x\" r#"a"b"# r##"a"#"## r#""#)##",
       .tokens = R"##(L(r"x\") L(r#"a"b"#) L(r##"a"#"##) L(r#""#))##"},
      {.source = R"#(b"x\n" br"y" br#"z"# c"c" cr"w" cr#"v"#)#",
       .tokens = R"#(L(b"x\n") L(br"y") L(br#"z"#) L(c"c") L(cr"w") L(cr#"v"#))#"},
      {.source = "0 1_000 0x1F_aB 0o17 0b1010 3usize 0x1fu8 1_u8",
       .tokens = "L(0) L(1_000) L(0x1F_aB) L(0o17) L(0b1010) L(3usize) L(0x1fu8) L(1_u8)"},
      {.source = "1.5 1e10 2.5E-3 1e+5 1. 1.0f32 1f64 0.5e3_f32",
       .tokens = "L(1.5) L(1e10) L(2.5E-3) L(1e+5) L(1.) L(1.0f32) L(1f64) L(0.5e3_f32)"},
      {.source = "1..2 1.foo x.0.1 -1 (1.)",
       .tokens = "L(1) J(.) P(.) L(2) L(1) P(.) I(foo) I(x) P(.) L(0.1) P(-) L(1) (L(1.))"},
      {.source = "f(a, [b]) {} ( )", .tokens = "I(f) (I(a) P(,) [I(b)]) {} ()"},
      {.source = "a // line\nb /* x /* nested */ y */ c /**/ d /***/ e //// f\ng",
       .tokens = "I(a) I(b) I(c) I(d) I(e) I(g)"},
      {.source = "\t\r\n\v\f \u0085\u200e\u200f\u2029", .tokens = ""},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.source);
    // Spans play no part here, so lex is called without a SourceMap.
    EXPECT_EQ(kinds(lex(c.source)), c.tokens);
  }
}

struct DocCase {
  StringView source;
  StringView tokens;
};

TEST(Lex, DocCommentsBecomeDocAttributes) {
  const DocCase cases[] = {
      {.source = "/// text", .tokens = R"(P(#) [I(doc) P(=) L(r" text")])"},
      {.source = "//! text\nx", .tokens = R"(P(#) P(!) [I(doc) P(=) L(r" text")] I(x))"},
      {.source = "/** text */", .tokens = R"(P(#) [I(doc) P(=) L(r" text ")])"},
      {.source = "/*! text */", .tokens = R"(P(#) P(!) [I(doc) P(=) L(r" text ")])"},
      {.source = "///", .tokens = R"(P(#) [I(doc) P(=) L(r"")])"},
      {.source = "///x\r\ny", .tokens = R"(P(#) [I(doc) P(=) L(r"x")] I(y))"},
      {.source = "/** a\n * b /* c */ */",
       .tokens = "P(#) [I(doc) P(=) L(r\" a\n * b /* c */ \")]"},
      // Enough hashes that no `"#...` inside ends the literal.
      {.source = R"(/// he said "hi")", .tokens = R"#(P(#) [I(doc) P(=) L(r#" he said "hi""#)])#"},
      {.source = R"(/// a "# b "## c)",
       .tokens = R"###(P(#) [I(doc) P(=) L(r###" a "# b "## c"###)])###"},
      {.source = R"(/// ## a #" b)", .tokens = R"(P(#) [I(doc) P(=) L(r#" ## a #" b"#)])"},
      {.source = "//// plain\n/***/ /**/ /*** plain */", .tokens = ""},
  };
  for (const DocCase& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(kinds(lex(c.source)), c.tokens);
  }
}

// Each leaf token and group delimiter as «text»@«line»:«column»-«line»:«column».
String positions(const TokenStream& tokens, const SourceMap& map) {
  // A group yields its whole span, its opening delimiter, its content and its closing delimiter,
  // in that order. Ends are exclusive: `fn` at the start of a line is 1:1-1:3.
  String out;
  auto add = [&](StringView what, Span span) {
    SourceRange r = map.range(span);
    if (!out.empty()) out += ' ';
    out += String(what) + "@" + decimal(r.start.line) + ":" + decimal(r.start.column) + "-" +
           decimal(r.end.line) + ":" + decimal(r.end.column);
  };
  for (const TokenTree& t : tokens) {
    if (const Group* g = t.group()) {
      add("group", g->span);
      add("open", g->open);
      // The inner call begins with an empty text and adds no leading space, so the space is added
      // here. An empty group is skipped, as it would leave two spaces in a row.
      if (!g->stream.empty()) out += ' ' + positions(g->stream, map);
      add("close", g->close);
    } else if (const Ident* i = t.ident()) {
      add(i->text, i->span);
    } else if (const Punct* p = t.punct()) {
      add(String(1, p->ch), p->span);
    } else {
      add(t.literal()->text, t.literal()->span);
    }
  }
  return out;
}

TEST(LexSourceMap, RecordsLinesAndCharacterColumns) {
  // Columns count characters, not bytes: `"ü"` covers 2:8 to 2:11, three columns, although it
  // takes four bytes in UTF-8.
  SourceMap map;
  TokenStream tokens = lex("fn f() {\n  é 'a \"ü\" x\n}", map);
  EXPECT_EQ(positions(tokens, map),
            "fn@1:1-1:3 f@1:4-1:5 group@1:5-1:7 open@1:5-1:6 close@1:6-1:7 "
            "group@1:8-3:2 open@1:8-1:9 é@2:3-2:4 '@2:5-2:6 a@2:6-2:7 \"ü\"@2:8-2:11 x@2:12-2:13 "
            "close@3:1-3:2");
}

// The four tokens are `a`, `#`, the bracket group and `b`. The doc comment supplies the middle
// two, and all tokens made from it share the span of the comment, columns 1 to 8 for the seven
// characters of `/// doc`.
TEST(LexSourceMap, GivesEveryTokenItsOwnSpanButOneSpanPerDocComment) {
  SourceMap map;
  TokenStream tokens = lex("a\n/// doc\nb", map);
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_NE(tokens[0].span(), tokens[1].span());
  Span doc = tokens[1].span();
  const Group* attr = tokens[2].group();
  // Stops the test before the null pointer would be used below.
  ASSERT_NE(attr, nullptr);
  EXPECT_EQ(attr->span, doc);
  EXPECT_EQ(attr->open, doc);
  EXPECT_EQ(attr->close, doc);
  for (const TokenTree& t : attr->stream) EXPECT_EQ(t.span(), doc);
  SourceRange r = map.range(doc);
  EXPECT_EQ(r.start.line, 2u);
  EXPECT_EQ(r.start.column, 1u);
  EXPECT_EQ(r.end.column, 8u);
  EXPECT_EQ(map.range(Span::call_site()).start.line, 0u);
}

// With a fixed span there is no source map; the given span goes on everything, including tokens
// made from a doc comment and any error.
TEST(LexFixedSpan, PutsTheSpanOnEveryTokenAndDelimiter) {
  Span span{7};
  TokenStream tokens = lex("a 'b (c [d]) /// e", span);
  vexil::List<Span> seen;
  // A lambda can't refer to itself by name, so it receives itself as the second argument in order
  // to recurse.
  auto walk = [&](const TokenStream& s, auto& self) -> void {
    for (const TokenTree& t : s) {
      seen.push_back(t.span());
      if (const Group* g = t.group()) {
        seen.push_back(g->open);
        seen.push_back(g->close);
        self(g->stream, self);
      }
    }
  };
  walk(tokens, walk);
  // There are 12 tokens, counting the three groups and the contents of the doc attribute, plus an
  // opening and a closing span for each group: 12 + 3 * 2 = 18. The count guards against a walk
  // that visits too little and passes the next check.
  EXPECT_EQ(seen.size(), 18u);
  for (Span s : seen) EXPECT_EQ(s, span);
  try {
    lex("a `", span);
    // Reached only when lex doesn't throw, which would otherwise let the test pass unnoticed.
    ADD_FAILURE() << "no diagnostic";
  } catch (const Diagnostic& d) {
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].start, span);
    EXPECT_EQ(d.messages()[0].end, span);
  }
}

struct ErrorCase {
  StringView source;
  StringView error;
};

TEST(Lex, ErrorsPointAtTheOffendingCharacter) {
  // Unterminated tokens are blamed on their first character, prefix included, so `b"abc\"` gives
  // 1:1. A bad character within a token is blamed on itself, as with the digit 2 of `0b1021` at
  // 1:5. Of several open delimiters the innermost is reported, here 2:2. The row with a NUL passes
  // its length explicitly, since a view made from the bare literal would end before it.
  const ErrorCase cases[] = {
      {.source = "a \"abc", .error = "1:3: unterminated double quote string"},
      {.source = "b\"abc\\\"", .error = "1:1: unterminated double quote byte string"},
      {.source = "x\n  c\"abc", .error = "2:3: unterminated C string"},
      {.source = "r#\"abc\"", .error = "1:1: unterminated raw string"},
      {.source = "r##\"a\"#", .error = "1:1: unterminated raw string"},
      {.source = "r# \"abc\"",
       .error = "1:3: found invalid character; only `#` is allowed in raw string delimitation"},
      {.source = "'", .error = "1:1: unterminated character literal"},
      {.source = "'\\'", .error = "1:1: unterminated character literal"},
      {.source = "b'a", .error = "1:1: unterminated byte constant"},
      {.source = "'ab'", .error = "1:1: character literal may only contain one codepoint"},
      {.source = "''", .error = "1:1: empty character literal"},
      {.source = "b'é'", .error = "1:1: non-ASCII character in byte literal"},
      {.source = "b\"aé\"", .error = "1:4: non-ASCII character in byte string literal"},
      {.source = "'1a", .error = "1:1: lifetimes cannot start with a number"},
      {.source = "a /* b /* c */", .error = "1:3: unterminated block comment"},
      {.source = "/** b", .error = "1:1: unterminated block doc-comment"},
      {.source = "///a\rb", .error = "1:5: bare CR not allowed in doc-comment"},
      {.source = "a\n  `", .error = "2:3: unknown start of token: `"},
      {.source = "é \\", .error = "1:3: unknown start of token: \\"},
      {.source = StringView("a \0", 3), .error = "1:3: unknown start of token: \\u{0}"},
      {.source = "é \xC3(", .error = "1:3: source text is not valid UTF-8"},
      {.source = "\"\xED\xA0\x80\"", .error = "1:2: source text is not valid UTF-8"},
      {.source = "(a]", .error = "1:3: mismatched closing delimiter: `]`"},
      {.source = "a )", .error = "1:3: unexpected closing delimiter: `)`"},
      {.source = "{\n (", .error = "2:2: this file contains an unclosed delimiter"},
      {.source = "0x", .error = "1:1: no valid digits found for number"},
      {.source = "1e_", .error = "1:1: expected at least one digit in exponent"},
      {.source = "0b1021", .error = "1:5: invalid digit for a base 2 literal"},
      {.source = "0o8", .error = "1:3: invalid digit for a base 8 literal"},
      {.source = "0x1.5", .error = "1:1: hexadecimal float literal is not supported"},
      {.source = "foo\"x\"", .error = "1:1: prefix `foo` is unknown"},
      {.source = "a r#self", .error = "1:3: `self` cannot be a raw identifier"},
      // `r#` needs an identifier character after it; anything else is a raw string.
      {.source = "r#\u0085x",
       .error = "1:3: found invalid character; only `#` is allowed in raw string delimitation"},
      {.source = "x \u20AC", .error = "1:3: unknown start of token: \\u{20ac}"},
      {.source = "a\u00B2", .error = "1:2: unknown start of token: \\u{b2}"},
      {.source = "a\u2E2F", .error = "1:2: unknown start of token: \\u{2e2f}"},
      {.source = "\u0301", .error = "1:1: unknown start of token: \\u{301}"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.source);
    SourceMap map;
    // lex runs inside the lambda so that diagnostic_of can catch the error and use the same map to
    // print its position.
    EXPECT_EQ(diagnostic_of([&] { lex(c.source, map); }, map), c.error);
  }
}

struct IdentCase {
  StringView text;
  bool valid;
};

TEST(Ident, ValidityMatchesTheLexer) {
  // Validity is narrower than what lexes as an identifier: `_`, `type` and `Self` are single
  // identifier tokens but not valid names. The prefix `r#` makes `type` valid, yet does nothing
  // for `self`, `crate` or `_`, and can't be repeated.
  const IdentCase cases[] = {
      {.text = "a", .valid = true},        {.text = "_a1", .valid = true},
      {.text = "Été", .valid = true},      {.text = "r#type", .valid = true},
      {.text = "r#gen", .valid = true},    {.text = "r#foo", .valid = true},
      {.text = "", .valid = false},        {.text = "_", .valid = false},
      {.text = "1a", .valid = false},      {.text = "a-b", .valid = false},
      {.text = "a b", .valid = false},     {.text = "type", .valid = false},
      {.text = "Self", .valid = false},    {.text = "try", .valid = false},
      {.text = "r#", .valid = false},      {.text = "r#self", .valid = false},
      {.text = "r#crate", .valid = false}, {.text = "r#_", .valid = false},
      {.text = "r#r#a", .valid = false},   {.text = "r#1", .valid = false},
      {.text = "e\u0301", .valid = true},  {.text = "r#名", .valid = true},
      {.text = "a\u00B2", .valid = false}, {.text = "a\u2E2F", .valid = false},
      {.text = "\u20AC", .valid = false},  {.text = "r#\u0085", .valid = false},
  };
  for (const IdentCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(is_valid_ident(c.text), c.valid);
    // A valid identifier lexes back as exactly that one identifier.
    if (c.valid) {
      TokenStream tokens = lex(c.text);
      // The tokens are indexed next, so a wrong count has to end the test here.
      ASSERT_EQ(tokens.size(), 1u);
      EXPECT_TRUE(tokens[0].is_ident(c.text));
      EXPECT_EQ(make_ident(c.text).text, c.text);
    }
  }
}

TEST(Ident, KeywordsAndRawText) {
  // Reserved words without a present use, such as `abstract`, count as keywords too. Words with a
  // meaning only in certain places, such as `union`, don't, and neither does a keyword written
  // with `r#`.
  for (StringView k : {"as", "async", "await", "dyn", "Self", "self", "abstract", "yield", "gen"}) {
    EXPECT_TRUE(is_keyword(k)) << k;
  }
  for (StringView k : {"_", "union", "macro_rules", "raw", "r#type"}) {
    EXPECT_FALSE(is_keyword(k)) << k;
  }
  // Only the `r#` prefix is removed; a name without it comes back unchanged.
  EXPECT_EQ(unraw(make_ident("r#type")), "type");
  EXPECT_EQ(unraw(make_ident("Self")), "Self");
  // Keywords and `_` are identifiers the compiler can be handed; garbage is a bug.
  EXPECT_EQ(make_ident("_").text, "_");
  // make_ident throws InternalError here, while the lexer reports a raw `self` in source text as a
  // Diagnostic with a position.
  EXPECT_THROW(make_ident("a-b"), InternalError);
  EXPECT_THROW(make_ident("r#self"), InternalError);
  EXPECT_THROW(make_ident(""), InternalError);
}

}  // namespace
}  // namespace vexil::syntax
