#include "list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace vexil {
namespace {

// A string that throws when copied once the budget of copies is spent.
struct Fragile {
  static inline int copies_left = 1000;
  std::string text;

  explicit Fragile(std::string t) : text(std::move(t)) {}
  Fragile(const Fragile& other) : text(other.text) {
    if (copies_left-- <= 0) throw std::runtime_error("copy failed");
  }
  Fragile(Fragile&&) noexcept = default;
  Fragile& operator=(const Fragile&) = default;
  Fragile& operator=(Fragile&&) noexcept = default;
};

std::string joined(const List<Fragile>& list) {
  std::string out;
  for (const Fragile& f : list) out += f.text;
  return out;
}

TEST(ListTest, GrowingKeepsElementsEvenWhenTheNewOneIsAnOldOne) {
  List<std::string> list;
  list.emplace_back(40, 'a');                           // long enough to live on the heap
  for (int i = 0; i < 9; ++i) list.push_back(list[0]);  // each full list grows under it
  ASSERT_EQ(list.size(), 10u);
  for (const std::string& s : list) EXPECT_EQ(s, std::string(40, 'a'));
  list.emplace_back(list.back(), 0, 3);
  EXPECT_EQ(list.back(), "aaa");
}

TEST(ListTest, AppendAndInsertPlaceElementsWhereAsked) {
  List<std::string> list = {"b", "c"};
  list.append(list.begin(), list.end());  // itself, while it grows
  EXPECT_EQ(list, (List<std::string>{"b", "c", "b", "c"}));
  const std::string more[] = {"d", "e"};
  list.append(more, more + 2);
  list.insert(list.begin(), std::string("a"));
  list.insert(list.begin() + 3, std::string("x"));
  const std::string* last = list.insert(list.end(), std::string("f"));
  EXPECT_EQ(last, list.end() - 1);
  EXPECT_EQ(list, (List<std::string>{"a", "b", "c", "x", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(List<std::string>(list.begin() + 1, list.begin() + 3), (List<std::string>{"b", "c"}));
}

TEST(ListTest, GrowByHandsOutRoomAfterTheElementsItKeeps) {
  List<unsigned char> bytes;
  for (unsigned char n = 1; n <= 40; ++n) {
    unsigned char* at = bytes.grow_by(n);
    for (unsigned char k = 0; k < n; ++k) at[k] = n;
  }
  ASSERT_EQ(bytes.size(), 40u * 41u / 2u);
  std::size_t i = 0;
  for (unsigned char n = 1; n <= 40; ++n) {
    for (unsigned char k = 0; k < n; ++k, ++i) ASSERT_EQ(bytes[i], n) << i;
  }
}

TEST(ListTest, AFailedCopyLeavesTheListAsItWas) {
  List<Fragile> list = {Fragile("a"), Fragile("b")};
  const Fragile more[] = {Fragile("x"), Fragile("y"), Fragile("z")};

  Fragile::copies_left = 1;
  EXPECT_THROW(list.append(more, more + 3), std::runtime_error);
  EXPECT_EQ(joined(list), "ab");

  Fragile::copies_left = 0;
  EXPECT_THROW(list.push_back(more[0]), std::runtime_error);
  EXPECT_EQ(joined(list), "ab");

  Fragile::copies_left = 1;
  EXPECT_THROW({ List<Fragile> failed(list); }, std::runtime_error);  // leaks show under ASan

  Fragile::copies_left = 1000;
  List<Fragile> copy = list;
  copy = std::move(list);
  EXPECT_EQ(joined(copy), "ab");
}

}  // namespace
}  // namespace vexil
