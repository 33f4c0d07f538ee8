// The last item parsed from an encoded input, kept for the next derive. The
// derives of one `#[derive(...)]` list are handed the same input one after
// another, and decoding and parsing it is a third of what a derive of a
// small enum costs; the next derive on the same bytes reuses the item.
#pragma once

#include <cstddef>
#include <cstdint>

#include "syntax/item.h"

namespace vexil::syntax {

// The item parsed from the `len` bytes at `data` when they are those of the
// item last remembered, else null. The item stays valid until the next
// call of remember_item.
const InputItem* remembered_item(const std::uint8_t* data, std::size_t len);

// Keeps `item`, parsed from the `len` bytes at `data`, in place of the
// item remembered before, and returns it.
const InputItem& remember_item(const std::uint8_t* data, std::size_t len, InputItem item);

// A number, never 0, that stands for `item` while it is the item remembered
// on this thread (each remember_item gives a new one); 0 for any other item.
// What is worked out from the remembered item can be kept under it.
std::uint64_t remembered_number(const InputItem& item);

}  // namespace vexil::syntax
