#include <utility>

#include "syntax/token.h"
#include "test_support.h"

namespace vexil::syntax {
namespace {

using testing::tokens_eq;

TEST(TokenTree, TakesATokenFromInsideItsOwnGroup) {
  // Texts long enough to live on the heap, which destroying the group frees.
  struct Case {
    const char* source;
    const char* expected;
  } cases[] = {
      {"(an_identifier_too_long_to_be_stored_inline b)",
       "an_identifier_too_long_to_be_stored_inline"},
      {"[{inner_group_with_a_long_identifier} c]", "{inner_group_with_a_long_identifier}"},
      {"(\"a literal too long to be stored inline\")",
       "\"a literal too long to be stored inline\""},
  };
  for (const Case& c : cases) {
    TokenStream tokens = lex(c.source);
    tokens[0] = std::move(tokens[0].group()->stream[0]);
    EXPECT_TRUE(tokens_eq(tokens, c.expected)) << c.source;
  }
}

}  // namespace
}  // namespace vexil::syntax
