#include "text/unicode_xid.h"

#include <gtest/gtest.h>

#include "base/str.h"
#include "test_support.h"

namespace vexil::text {
namespace {

struct ClassCase {
  char32_t c;
  bool start;
  bool cont;
};

TEST(UnicodeXid, ClassesOfCharacters) {
  const ClassCase cases[] = {
      {.c = 'a', .start = true, .cont = true},
      {.c = 'Z', .start = true, .cont = true},
      {.c = '_', .start = false, .cont = true},  // `_` starts identifiers by the Rust rule only
      {.c = '7', .start = false, .cont = true},
      {.c = '$', .start = false, .cont = false},
      {.c = U'é', .start = true, .cont = true},
      {.c = U'名', .start = true, .cont = true},
      {.c = 0x0301, .start = false, .cont = true},   // combining acute accent
      {.c = 0x0660, .start = false, .cont = true},   // Arabic-Indic digit zero
      {.c = 0x00B7, .start = false, .cont = true},   // middle dot
      {.c = 0x00B2, .start = false, .cont = false},  // superscript two
      {.c = 0x2E2F, .start = false, .cont = false},  // vertical tilde: a letter, but syntax
      {.c = 0x20AC, .start = false, .cont = false},  // euro sign
      {.c = 0x0085, .start = false, .cont = false},  // next line, a space to the compiler
      {.c = 0x037A, .start = false, .cont = false},  // iota subscript: ID_Start, not XID
      {.c = 0x1F600, .start = false, .cont = false},
      {.c = 0x20000, .start = true, .cont = true},   // first CJK ideograph of plane 2
      {.c = 0xE0100, .start = false, .cont = true},  // variation selector 17, the last range
      {.c = 0xD800, .start = false, .cont = false},
      {.c = 0x10FFFF, .start = false, .cont = false},
      {.c = 0x110000, .start = false, .cont = false},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.c));
    EXPECT_EQ(is_xid_start(c.c), c.start);
    EXPECT_EQ(is_xid_continue(c.c), c.cont);
  }
}

struct IdentifierCase {
  StringView text;
  bool valid;
};

TEST(UnicodeXid, IdentifiersOfUtf8Text) {
  const IdentifierCase cases[] = {
      {.text = "a", .valid = true},
      {.text = "_", .valid = true},
      {.text = "_1", .valid = true},
      {.text = "fn", .valid = true},
      {.text = "größe名前", .valid = true},
      {.text = "e\u0301", .valid = true},
      {.text = "", .valid = false},
      {.text = "1a", .valid = false},
      {.text = "\u0301e", .valid = false},
      {.text = "a\u00B2", .valid = false},
      {.text = "a\u2E2F", .valid = false},
      {.text = "\u20AC", .valid = false},
      {.text = "a\u0085", .valid = false},
      {.text = "r#a", .valid = false},
      {.text = "a\xC3", .valid = false},          // truncated sequence
      {.text = "\xC3\xA9\xA9", .valid = false},   // stray continuation byte
      {.text = "a\xC1\x81", .valid = false},      // overlong `A`
      {.text = "a\xED\xA0\x80", .valid = false},  // surrogate
      {.text = "a\xF4\x90\x80\x80", .valid = false},
  };
  for (const IdentifierCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(is_xid_identifier(c.text), c.valid);
  }
}

}  // namespace
}  // namespace vexil::text
