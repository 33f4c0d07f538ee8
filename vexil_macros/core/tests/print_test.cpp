/*
 * Tests to_source, which prints tokens as source text. The main rule is a round trip: the printed
 * text must lex to the same tokens as the original source, compared through exact. The other tests
 * fix the spacing of typical code, the printing of groups without delimiters, and the gap between
 * slashes that would otherwise open a comment.
 */
#include "syntax/print.h"

#include <string>

#include "base/str.h"
#include "syntax/lex.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

// The tokens with every detail the printer must keep: punct spacing and the
// exact literal text, which tokens_eq leaves out.
String exact(const TokenStream& tokens) {
  // Each token is followed by a space and a group is wrapped in `<` and `>` with the number of its
  // delimiter, so nesting shows. A joint `=` before `>` reads `=~ > `, a separate one `= > `.
  String out;
  for (const TokenTree& t : tokens) {
    if (const Group* g = t.group()) {
      out += "<" + decimal(static_cast<int>(g->delimiter)) + " " + exact(g->stream) + ">";
    } else if (const Punct* p = t.punct()) {
      out += p->ch;
      out += p->spacing == Spacing::Joint ? "~" : "";
    } else if (const Ident* i = t.ident()) {
      out += i->text;
    } else {
      out += t.literal()->text;
    }
    out += " ";
  }
  return out;
}

TEST(ToSource, RelexesToTheSameTokens) {
  const StringView sources[] = {
      "impl < 'a > :: vexil :: X for E { }",
      "impl<'a, T: ::core::fmt::Debug + 'a> crate::Tr for E<'a, T> where T: Clone {}",
      "fn f(x: &'a T, y: &mut [u8; 3]) -> Option<Vec::<T>> { x.0.1; y[0] }",
      "#[derive(Debug)] #![allow(x)] /// doc \"q\"\n//! inner\nenum E { A = -1, B = 1 << 2 }",
      "a::b x: ::y x : :: y r#type::r#fn 'r#a",
      "a != b a! = b a ! b !x a =>b a= >b a..=b ..= 1 .. 2 1. .0 1.0.max x.0",
      "a / / b a /= b a - -1 a--b & &x &&x $crate # [x] #! [y]",
      R"("a\"" r#"b"# b'c' b"d" br##"e"## c"f" 'g' 1usize 1.5e3f32 0x1F "s"suffix)",
      "ident \"x\"suffix g!(a) v![b] m! {} m!{}",
      "f () [] {} ({[]}) ,, ;; a , b ; c x = , y & ; z",
  };
  for (StringView source : sources) {
    SCOPED_TRACE(source);
    String printed;
    // Printed text that no longer lexes throws. Catching it here lets the failure show that text,
    // which is why printed is declared outside the block, and lets the remaining sources run.
    try {
      printed = to_source(lex(source));
      EXPECT_EQ(exact(lex(printed)), exact(lex(source))) << printed;
    } catch (const Diagnostic& d) {
      ADD_FAILURE() << d.messages()[0].text << " in: " << printed;
    }
  }
}

TEST(ToSource, ReadsLikeRust) {
  // Here the spacing itself is compared: `:: vexil :: X` closes up to `::vexil::X`, while `< 'a >`
  // keeps its spaces.
  EXPECT_EQ(to_source(lex("impl < 'a > :: vexil :: X for E { }")),
            "impl < 'a > ::vexil::X for E {}");
  EXPECT_EQ(to_source(lex("#[doc = \"x\"] fn f(a: u8, b: Self::T) -> ! { g!(a); }")),
            "#[doc = \"x\"] fn f(a: u8, b: Self::T) -> ! { g!(a); }");
  EXPECT_EQ(to_source(lex("fn f(x: & 'a T) -> & 'static str")), "fn f(x: &'a T) -> &'static str");
  EXPECT_EQ(to_source(lex("/// hi")), "#[doc = r\" hi\"]");
  EXPECT_EQ(to_source(lex("if (a) {} return !x")), "if (a) {} return ! x");
}

TEST(ToSource, PrintsInvisibleGroupsAsTheirContents) {
  TokenStream tokens = lex("x *");
  // A group without delimiters prints no parentheses, so the text alone no longer shows that `a +
  // b` was one operand.
  tokens.push_back(Group{Delimiter::None, lex("a + b"), {}, {}, {}});
  // An empty group of this kind must add nothing, not even a second space.
  tokens.push_back(Group{Delimiter::None, {}, {}, {}, {}});
  append(tokens, lex("- c"));
  EXPECT_EQ(to_source(tokens), "x * a + b - c");
  EXPECT_EQ(to_source({}), "");
}

// Joint spacing is only meaningful before punctuation; a Joint `/` must not
// turn into a comment opener.
TEST(ToSource, NeverPrintsACommentOpener) {
  // Built by hand, because lexing `//` would give a comment and not two slashes.
  TokenStream tokens = {Punct{'/', Spacing::Joint, {}}, Punct{'/', Spacing::Joint, {}},
                        Punct{'*', Spacing::Alone, {}}, Ident{"x", {}}};
  String printed = to_source(tokens);
  EXPECT_EQ(printed, "/ / * x");
  // Without the gaps the text would lex as a comment and the four tokens would be lost.
  EXPECT_EQ(lex(printed).size(), 4u);
}

}  // namespace
}  // namespace vexil::syntax
