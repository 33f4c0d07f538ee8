#include "base/list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/error.h"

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
  EXPECT_THROW(list.push_back(more[0]), std::runtime_error);  // while growing
  EXPECT_EQ(joined(list), "ab");
  // A failed copy destroys the text it made; a list that counted the slot
  // would destroy it again.
  const Fragile heap_text(std::string(40, 'h'));
  list.reserve(8);
  EXPECT_THROW(list.push_back(heap_text), std::runtime_error);  // into spare room
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(joined(list), "ab");

  // Leaks show under ASan.
  Fragile::copies_left = 1;
  EXPECT_THROW({ List<Fragile> failed(list); }, std::runtime_error);
  Fragile::copies_left = 2;
  EXPECT_THROW({ List<Fragile> failed(3, heap_text); }, std::runtime_error);

  Fragile::copies_left = 1000;
  List<Fragile> copy = list;
  copy = std::move(list);
  EXPECT_EQ(joined(copy), "ab");
}

TEST(ListTest, ASizeBeyondMaxSizeIsAnAllocationFailure) {
  const List<unsigned char> before(3, 'x');
  List<unsigned char> bytes = before;
  const std::size_t max = List<unsigned char>::max_size();
  // The first two wrap around when added to the size; the last is one too many.
  for (std::size_t n : {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1) - 2, max - 2}) {
    EXPECT_THROW(bytes.grow_by(n), std::bad_alloc) << n;
    EXPECT_EQ(bytes, before);
  }
}

// Above the alignment plain operator new guarantees.
struct alignas(64) WideByte {
  unsigned char value;
};
struct alignas(64) WideText {
  std::string text;
};

template <class T, class Make>
void expect_aligned_while_growing(Make make) {
  List<T> list;
  for (int i = 0; i < 40; ++i) {
    list.push_back(make(i));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(list.data()) % alignof(T), 0u) << i;
  }
  const List<T> copy = list;
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(copy.data()) % alignof(T), 0u);
}

TEST(ListTest, StorageIsAlignedForTheElementType) {
  // Trivially copyable elements are moved as bytes, the others one by one.
  expect_aligned_while_growing<WideByte>(
      [](int i) { return WideByte{static_cast<unsigned char>(i)}; });
  expect_aligned_while_growing<WideText>([](int i) { return WideText{std::string(i, 'a')}; });
}

TEST(ListTest, BrokenPreconditionsAreInternalErrors) {
  List<int> list;
  const List<int>& view = list;
  EXPECT_THROW(list.pop_back(), InternalError);
  EXPECT_THROW(list.back(), InternalError);
  EXPECT_THROW(view.front(), InternalError);
  list.push_back(1);
  EXPECT_THROW(list[1], InternalError);
  EXPECT_THROW(view[1], InternalError);
  EXPECT_THROW(list.insert(list.end() + 1, 2), InternalError);
  EXPECT_EQ(list, List<int>{1});
}

}  // namespace
}  // namespace vexil
