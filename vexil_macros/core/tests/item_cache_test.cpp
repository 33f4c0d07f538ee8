#include "syntax/item_cache.h"

#include <gtest/gtest.h>

#include "base/list.h"
#include "frame.h"
#include "syntax/lex.h"
#include "syntax/print.h"
#include "syntax/wire.h"

namespace vexil::syntax {
namespace {

List<std::uint8_t> encoded(StringView source) { return encode(lex(source)); }

String output_of(StringView derive, const List<std::uint8_t>& input) {
  List<std::uint8_t> out = run_frame(find_generator(derive), input.data(), input.size());
  return to_source(decode(out.data(), out.size()));
}

TEST(ItemCache, OnlyTheSameBytesFindTheItem) {
  const List<std::uint8_t> a = encoded("enum A { X }");
  // One byte apart (the name), one longer, one shorter.
  const List<std::uint8_t> b = encoded("enum B { X }");
  const List<std::uint8_t> longer = encoded("enum A { X, }");
  remember_item(a.data(), a.size(), parse_item(lex("enum A { X }")));
  const InputItem* found = remembered_item(a.data(), a.size());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name.text, "A");
  EXPECT_EQ(remembered_item(b.data(), b.size()), nullptr);
  EXPECT_EQ(remembered_item(longer.data(), longer.size()), nullptr);
  EXPECT_EQ(remembered_item(a.data(), a.size() - 1), nullptr);
  remember_item(b.data(), b.size(), parse_item(lex("enum B { X }")));
  EXPECT_EQ(remembered_item(a.data(), a.size()), nullptr);
  EXPECT_EQ(remembered_item(b.data(), b.size())->name.text, "B");
}

TEST(ItemCache, DerivesInTurnOnTwoItemsEachExpandTheirOwn) {
  const List<std::uint8_t> a = encoded("enum A { X }");
  const List<std::uint8_t> b = encoded("enum B { Y }");
  const String first_a = output_of("AsRefStr", a);
  const String first_b = output_of("AsRefStr", b);
  EXPECT_NE(first_a, first_b);
  // Each again, after the other and after itself: the same output.
  EXPECT_EQ(output_of("AsRefStr", a), first_a);
  EXPECT_EQ(output_of("AsRefStr", a), first_a);
  EXPECT_EQ(output_of("AsRefStr", b), first_b);
  // Another derive on the remembered item gets that item.
  EXPECT_NE(output_of("EnumCount", b).find("for B"), String::npos);
  // Input that fails to parse is reported every time.
  const List<std::uint8_t> bad = encoded("fn f() {}");
  EXPECT_EQ(output_of("AsRefStr", bad), output_of("AsRefStr", bad));
  EXPECT_NE(output_of("AsRefStr", bad).find("compile_error"), String::npos);
}

}  // namespace
}  // namespace vexil::syntax
