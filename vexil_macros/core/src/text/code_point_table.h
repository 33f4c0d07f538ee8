// Lookups in the generated tables of text/: arrays of entries in code point
// order, each starting at its `first` code point.
#pragma once

#include <cstddef>

namespace vexil::text {

// An inclusive range of code points.
struct CodePointRange {
  char32_t first;
  char32_t last;
};

// The last entry of `table` whose first code point is at or before `c`, or
// nullptr.
template <class Entry, std::size_t N>
const Entry* last_starting_at_or_before(const Entry (&table)[N], char32_t c) {
  std::size_t low = 0, high = N;
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if (table[mid].first <= c) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low == 0 ? nullptr : &table[low - 1];
}

// True when one of the ranges of `table`, in order and apart, holds `c`.
template <std::size_t N>
bool in_ranges(const CodePointRange (&table)[N], char32_t c) {
  const CodePointRange* r = last_starting_at_or_before(table, c);
  return r != nullptr && c <= r->last;
}

}  // namespace vexil::text
