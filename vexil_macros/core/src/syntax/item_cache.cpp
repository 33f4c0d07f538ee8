#include "syntax/item_cache.h"

#include <cstring>
#include <utility>

#include "base/list.h"
#include "base/optional.h"

namespace vexil::syntax {

namespace {

struct Remembered {
  List<std::uint8_t> bytes;
  Optional<InputItem> item;
  std::uint64_t number = 0;  // of the item, counted on this thread
};

// The compiler may expand on more than one thread; each keeps its own item.
thread_local Remembered remembered;

}  // namespace

const InputItem* remembered_item(const std::uint8_t* data, std::size_t len) {
  if (!remembered.item || remembered.bytes.size() != len) return nullptr;
  if (len > 0 && std::memcmp(remembered.bytes.data(), data, len) != 0) return nullptr;
  return &*remembered.item;
}

const InputItem& remember_item(const std::uint8_t* data, std::size_t len, InputItem item) {
  remembered.item.reset();
  remembered.bytes = List<std::uint8_t>(data, data + len);
  remembered.item = std::move(item);
  ++remembered.number;
  return *remembered.item;
}

std::uint64_t remembered_number(const InputItem& item) {
  return remembered.item && &*remembered.item == &item ? remembered.number : 0;
}

}  // namespace vexil::syntax
