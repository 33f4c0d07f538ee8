#include "helpers/copied_tokens.h"

#include "syntax/lex.h"
#include "test_support.h"

namespace vexil::helpers {
namespace {

using testing::tokens_eq;
using testing::with_invisible_groups;

// `$( ... )` is the invisible group of a `macro_rules!` fragment.
TEST(CopiedTokens, InvisibleGroupsAreOneOperand) {
  struct Case {
    const char* input;
    const char* written;
  };
  const Case cases[] = {
      {.input = "2 * $(1 + 1)", .written = "2 * (1 + 1)"},
      {.input = "-$(1 + 1)", .written = "-(1 + 1)"},
      {.input = "2 * $(-1)", .written = "2 * (-1)"},
      {.input = "$(x as u8) * 2", .written = "(x as u8) * 2"},
      {.input = "&'a $(dyn Tr + Send)", .written = "&'a (dyn Tr + Send)"},
      {.input = "[$(a + b); 2]", .written = "[(a + b); 2]"},
      {.input = "[0; 2 * $($(n + 1))]", .written = "[0; 2 * (n + 1)]"},
      // The whole of what is copied, or of a group, needs no parentheses.
      {.input = "$(1 + 1)", .written = "1 + 1"},
      {.input = "$($(1 + 1))", .written = "1 + 1"},
      {.input = "f($(a + b))", .written = "f(a + b)"},
      // One token tree, or a plain path, is one operand already.
      {.input = "x + $(y)", .written = "x + y"},
      {.input = "x + $((y, z)).0", .written = "x + (y, z).0"},
      {.input = "1 + $(crate::K)", .written = "1 + crate::K"},
      {.input = "1 + $(::a::b)", .written = "1 + ::a::b"},
      {.input = "x + $()", .written = "x +"},
      // Parentheses would break a path or a macro call.
      {.input = "$(Vec<u8>)::new() + 1", .written = "Vec<u8>::new() + 1"},
      {.input = "a::$(b c)", .written = "a::b c"},
      {.input = "$(a::m)!(x) + 1", .written = "a::m!(x) + 1"},
      {.input = "$(X::<u8>::MAX) - 1", .written = "(X::<u8>::MAX) - 1"},
      // Not a path or a macro call.
      {.input = "S { a: $(1 + 1) * 2 }", .written = "S { a: (1 + 1) * 2 }"},
      {.input = "$(a || b) != c", .written = "(a || b) != c"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(tokens_eq(as_written(with_invisible_groups(syntax::lex(c.input))), c.written))
        << c.input;
  }
}

TEST(CopiedTokens, NamesAreReadThroughInvisibleGroups) {
  EXPECT_TRUE(tokens_eq(without_invisible_groups(with_invisible_groups(
                            syntax::lex("C, $(u8), align($($(4))), $(a + b)"))),
                        "C, u8, align(4), a + b"));
}

}  // namespace
}  // namespace vexil::helpers
