// The perfect-hash tables of `EnumString`'s `use_phf` map, computed here so
// that the generated code holds them as plain data. The runtime crate's
// lookup computes the same hash, bucket and slot (its `phf` module); the
// two must change together.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"

namespace vexil::macros {

// A map of n keys has one slot per key and a bucket per four keys. A key's
// hash picks its bucket; the bucket's displacement, with the hash, picks
// its slot.
struct PerfectHash {
  std::uint64_t seed = 0;
  // One per bucket, each below 2^32; held as 64 bits, a list type the core
  // compiles anyway.
  List<std::uint64_t> displacements;
  List<std::size_t> slots;  // the index of the key in each slot
};

// Tables for `keys`, which must be distinct; none when no seed tried
// works (the caller then parses without the map).
Optional<PerfectHash> perfect_hash(const List<String>& keys);

// What the lookup computes, for the tests.
std::uint64_t phf_hash(std::uint64_t seed, StringView key);
std::size_t phf_bucket(std::uint64_t hash, std::size_t buckets);
std::size_t phf_slot(std::uint64_t hash, std::uint32_t displacement, std::size_t slots);

}  // namespace vexil::macros
