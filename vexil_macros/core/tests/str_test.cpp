/*
 * Checks the string, string view, decimal and optional types where a growing buffer, shared
 * storage or a missing value could go wrong. Several string tests run the same steps on a short
 * text and a 36-character one, so that both inline and allocated storage are covered. Misuse is
 * expected to throw InternalError, while an impossible size throws std::bad_alloc. The tests share
 * no state and can run in any order.
 */
#include "base/str.h"

#include <gtest/gtest.h>

#include <new>

#include "base/error.h"
#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"

namespace vexil {
namespace {

using namespace std::string_view_literals;

TEST(String, GrowsPastItsInlineStorageKeepingTextAndTerminator) {
  String s;
  StringView expected;
  const StringView source = "abcdefghijklmnopqrstuvwxyz0123456789";
  // One character at a time up to 36, so the move out of inline storage happens at some step,
  // whatever the inline capacity is.
  for (std::size_t n = 1; n <= source.size(); ++n) {
    s.push_back(source[n - 1]);
    expected = source.substr(0, n);
    ASSERT_EQ(s, expected);
    ASSERT_EQ(s.c_str()[n], '\0');
  }
  s.pop_back();
  EXPECT_EQ(s, source.substr(0, source.size() - 1));
  s.clear();
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.c_str()[0], '\0');
}

TEST(String, AppendsAndAssignsFromItsOwnText) {
  // Short and long, so that appending grows the buffer the text is in.
  for (StringView start : {"abc"sv, "a text longer than the inline buffer"sv}) {
    String s(start);
    // The argument points into the buffer being appended to: if growth freed the old buffer before
    // copying, this would read freed memory.
    s.append(s.view());
    EXPECT_EQ(s, String(start) + String(start));
    // Source and destination overlap here: "abcabc" becomes "bc", copied one place to the left
    // within the same buffer.
    s = s.view().substr(1, 2);
    EXPECT_EQ(s, start.substr(1, 2));
  }
}

TEST(String, MovesLeaveTheSourceEmptyAndUsable) {
  for (StringView text : {"short"sv, "a text longer than the inline buffer"sv}) {
    String a(text);
    String b(std::move(a));
    EXPECT_EQ(b, text);
    EXPECT_TRUE(a.empty());  // NOLINT: checking the moved-from state
    a = "again";
    String c("x");
    c = std::move(b);
    EXPECT_EQ(c, text);
    // Still "again" after b was moved on, so a kept no hold on the buffer it gave away.
    EXPECT_EQ(a, "again");
  }
}

TEST(String, TakesEmptyViewsOfNothing) {
  // Views that point nowhere: the string copies nothing from them.
  const List<char> no_chars;
  const StringView nowhere[] = {StringView(), StringView(no_chars), StringView(nullptr, 0)};
  for (StringView start : {"abc"sv, "a text longer than the inline buffer"sv}) {
    for (StringView empty : nowhere) {
      String s(start);
      s.append(empty);
      s += empty;
      EXPECT_EQ(s, start);
      // An empty needle matches at position 0, even in text that is not empty.
      EXPECT_EQ(s.find(empty), 0u);
      EXPECT_TRUE(s.starts_with(empty) && s.ends_with(empty));
      s = empty;
      EXPECT_EQ(s, empty);
      EXPECT_EQ(s.c_str()[0], '\0');
      EXPECT_EQ(String(empty) + empty, "");
    }
  }
}

TEST(String, ASizeBeyondMaxSizeIsAnAllocationFailure) {
  for (StringView start : {"abc"sv, "a text longer than the inline buffer"sv}) {
    String s(start);
    // The first two wrap around when added to the size; the last is one too many.
    for (std::size_t n : {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1) - 2,
                          String::max_size() - start.size() + 1}) {
      // With "abc", the first two sums wrap to 2 and 0, so a check on the sum alone would take
      // them as fitting.
      EXPECT_THROW(s.append(n, 'x'), std::bad_alloc) << n;
      // The failed append must leave the text as it was.
      EXPECT_EQ(s, start);
    }
  }
}

TEST(String, BrokenPreconditionsAreInternalErrors) {
  String s;
  // Reading through a const reference picks the const overloads, which need their own checks.
  const String& text = s;
  StringView view;
  Optional<String> nothing;
  const Optional<String>& no_text = nothing;
  EXPECT_THROW(s.pop_back(), InternalError);
  EXPECT_THROW(s.back(), InternalError);
  EXPECT_THROW(text.front(), InternalError);
  // Index 1 lies past the terminator of an empty string; index 0 is the terminator itself.
  EXPECT_THROW(s[1], InternalError);
  EXPECT_EQ(text[0], '\0');  // the terminator, as in the standard string
  EXPECT_THROW(view[0], InternalError);
  EXPECT_THROW(view.front(), InternalError);
  EXPECT_THROW(view.back(), InternalError);
  EXPECT_THROW(view.remove_prefix(1), InternalError);
  EXPECT_THROW(view.remove_suffix(1), InternalError);
  EXPECT_THROW(*nothing, InternalError);
  EXPECT_THROW(*no_text, InternalError);
  EXPECT_THROW(nothing->size(), InternalError);
  EXPECT_THROW(no_text->size(), InternalError);
  try {
    s.back();
  } catch (const InternalError& e) {
    // The message quotes the failed condition, so renaming size_ breaks this; the location after
    // the prefix is not compared.
    EXPECT_TRUE(StringView(e.what()).starts_with("assertion `size_ != 0` failed at ")) << e.what();
  }
}

TEST(String, EditsAndSearches) {
  String s = "bd";
  s.insert(0, 'a');
  s.insert(2, 'c');
  s.insert(4, 'e');
  EXPECT_EQ(s, "abcde");
  EXPECT_THROW(s.insert(9, 'x'), InternalError);
  EXPECT_EQ(s.substr(1, 3), "bcd");
  // Starting at the size, 5, gives an empty result; one further throws.
  EXPECT_EQ(s.substr(5), "");
  EXPECT_THROW((void)s.substr(6), InternalError);
  EXPECT_EQ(s.find("cd"), 2u);
  EXPECT_EQ(s.find('z'), String::npos);
  EXPECT_TRUE(s.starts_with("ab") && s.ends_with('e'));
  EXPECT_EQ("<" + s + '>' + "!", "<abcde>!");
  EXPECT_LT(String("abc"), "abd");
  EXPECT_EQ(String(3, '#'), "###");
}

TEST(String, Decimal) {
  EXPECT_EQ(decimal(0), "0");
  EXPECT_EQ(decimal(4096), "4096");
  // The largest 64-bit unsigned value, which needs 20 digits.
  EXPECT_EQ(decimal(18446744073709551615ull), "18446744073709551615");
}

TEST(Optional, HoldsReplacesAndDropsAValue) {
  Optional<String> o;
  EXPECT_FALSE(o.has_value());
  EXPECT_EQ(o.value_or("none"), "none");
  o = String("a text longer than the inline buffer");
  Optional<String> copy = o;
  // Replaces the held value; copy must keep its own text.
  o.emplace("b");
  EXPECT_EQ(*o, "b");
  EXPECT_EQ(*copy, "a text longer than the inline buffer");
  Optional<String> moved = std::move(copy);
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(moved->size(), 36u);
  EXPECT_TRUE(moved == Optional<String>(String("a text longer than the inline buffer")));
  moved = none;
  EXPECT_TRUE(moved == none);
  // An empty optional differs from one holding "b".
  EXPECT_FALSE(moved == o);
}

}  // namespace
}  // namespace vexil
