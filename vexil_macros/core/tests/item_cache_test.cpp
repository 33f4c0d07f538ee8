#include "syntax/item_cache.h"

#include <gtest/gtest.h>

#include "base/list.h"
#include "frame.h"
#include "syntax/diagnostic.h"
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

// What `derive` gives on an item that is not the remembered one, whose
// records are read afresh: its reported mistakes, then its output.
String fresh_output_of(StringView derive, StringView source) {
  const InputItem item = parse_item(lex(source));
  ReportedDiagnostics reported;
  TokenStream output;
  try {
    output = find_generator(derive)(item);
  } catch (const Diagnostic& d) {
    reported.list().add(d);
  }
  TokenStream all = reported.list().render();
  all.append(output.begin(), output.end());
  return to_source(all);
}

// The records the derives read from the remembered item are kept with it:
// each derive of a list, run after others on the same bytes, writes what it
// writes on an item read afresh, with the same mistakes, whichever derive
// read the records first.
TEST(ItemCache, DerivesAfterOthersGiveWhatTheyGiveOnAFreshItem) {
  const StringView source = R"(
    #[vexil(serialize_all = "snake_case", bogus)]
    enum E {
      #[vexil(serialize = "a", serialize = "b", message = "m")]
      A,
      #[vexil(disabled)]
      B,
      #[vexil(to_string = "c", unknown = 1)]
      C(u8),
      D { x: u8 },
    })";
  const List<std::uint8_t> item = encoded(source);
  const char* const derives[] = {
      "EnumString",   "Display",   "EnumMessage",       "VariantArray", "EnumIs",
      "EnumTable",    "FromRepr",  "EnumCount",         "VariantNames", "EnumIter",
      "EnumProperty", "EnumTryAs", "EnumDiscriminants", "IntoStaticStr"};
  List<String> fresh;
  for (const char* derive : derives) fresh.push_back(fresh_output_of(derive, source));
  EXPECT_NE(fresh[0].find("`to_string`, `disabled`"), String::npos);
  for (std::size_t i = 0; i < std::size(derives); ++i) {
    EXPECT_EQ(output_of(derives[i], item), fresh[i]) << derives[i];
  }
  output_of("EnumCount", encoded("enum O { X }"));
  for (std::size_t i = std::size(derives); i-- > 0;) {
    EXPECT_EQ(output_of(derives[i], item), fresh[i]) << derives[i] << ", in reverse";
  }
}

}  // namespace
}  // namespace vexil::syntax
