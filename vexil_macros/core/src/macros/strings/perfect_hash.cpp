#include "macros/strings/perfect_hash.h"

namespace vexil::macros {

namespace {

// Odd constants with well-mixed bits (fractional digits of pi).
constexpr std::uint64_t kK0 = 0x243F6A8885A308D3u;
constexpr std::uint64_t kK1 = 0x13198A2E03707345u;
constexpr std::uint64_t kK2 = 0x082EFA98EC4E6C89u;
constexpr std::uint64_t kK3 = 0x452821E638D01377u;

// `x * y` in 128 bits with the halves folded together.
std::uint64_t fold(std::uint64_t x, std::uint64_t y) {
  const std::uint64_t x0 = x & 0xFFFFFFFFu, x1 = x >> 32;
  const std::uint64_t y0 = y & 0xFFFFFFFFu, y1 = y >> 32;
  const std::uint64_t p00 = x0 * y0, p01 = x0 * y1, p10 = x1 * y0, p11 = x1 * y1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  const std::uint64_t low = (middle << 32) | (p00 & 0xFFFFFFFFu);
  const std::uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
  return low ^ high;
}

// The high word of `x * n`: `x` scaled from 64 bits to [0, n).
std::uint64_t scale(std::uint64_t x, std::uint64_t n) {
  const std::uint64_t x0 = x & 0xFFFFFFFFu, x1 = x >> 32;
  const std::uint64_t n0 = n & 0xFFFFFFFFu, n1 = n >> 32;
  const std::uint64_t p00 = x0 * n0, p01 = x0 * n1, p10 = x1 * n0, p11 = x1 * n1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

// `count` bytes from `at`, little-endian.
std::uint64_t load(const char* at, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) {
    word |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
  }
  return word;
}

// How many seeds are tried before the map is given up.
constexpr std::uint64_t kSeeds = 16;

}  // namespace

std::uint64_t phf_hash(std::uint64_t seed, StringView key) {
  const char* bytes = key.data();
  const std::size_t len = key.size();
  std::uint64_t state = seed ^ kK0;
  std::uint64_t a = 0, b = 0;
  if (len > 16) {
    // Sixteen bytes at a time, all but the last sixteen.
    std::size_t at = 0;
    for (; len - at > 16; at += 16)
      state = fold(state ^ load(bytes + at, 8), kK1 ^ load(bytes + at + 8, 8));
    a = load(bytes + len - 16, 8);
    b = load(bytes + len - 8, 8);
  } else if (len >= 8) {
    a = load(bytes, 8);
    b = load(bytes + len - 8, 8);
  } else if (len >= 4) {
    a = load(bytes, 4);
    b = load(bytes + len - 4, 4);
  } else if (len > 0) {
    a = load(bytes, 1) | load(bytes + len / 2, 1) << 8 | load(bytes + len - 1, 1) << 16;
  }
  return fold(a ^ state, (b ^ kK1) + static_cast<std::uint64_t>(len) * (seed | 1));
}

std::size_t phf_bucket(std::uint64_t hash, std::size_t buckets) {
  return static_cast<std::size_t>(((hash >> 32) * buckets) >> 32);
}

std::size_t phf_slot(std::uint64_t hash, std::uint32_t displacement, std::size_t slots) {
  return static_cast<std::size_t>(scale(fold(hash ^ displacement * kK2, kK3), slots));
}

Optional<PerfectHash> perfect_hash(const List<String>& keys) {
  const std::size_t n = keys.size();
  const std::size_t buckets = n < 4 ? 1 : (n + 3) / 4;
  List<std::uint64_t> hashes(n, 0);
  List<std::size_t> slot_key(n, 0);
  List<std::size_t> claimed(n, 0);
  List<std::size_t> bucket_start(buckets + 1, 0);
  List<std::size_t> bucket_keys(n, 0);
  List<std::size_t> by_size(buckets, 0);
  // How many buckets have more keys than a given count, for ordering them.
  List<std::size_t> larger;
  // The slots a bucket's keys would take under one displacement.
  List<std::size_t> at;
  for (std::uint64_t attempt = 0; attempt < kSeeds; ++attempt) {
    const std::uint64_t seed = (attempt + 1) * 0x9E3779B97F4A7C15u;
    for (std::size_t i = 0; i < n; ++i) hashes[i] = phf_hash(seed, keys[i]);

    // The keys of each bucket, buckets with more keys first. (Written out
    // rather than with <algorithm>'s sorts, whose instantiations would be
    // most of this file's machine code.)
    for (std::size_t& start : bucket_start) start = 0;
    for (std::size_t i = 0; i < n; ++i) ++bucket_start[phf_bucket(hashes[i], buckets) + 1];
    for (std::size_t b = 0; b < buckets; ++b) bucket_start[b + 1] += bucket_start[b];
    {
      List<std::size_t> fill(bucket_start.begin(), bucket_start.end() - 1);
      for (std::size_t i = 0; i < n; ++i) bucket_keys[fill[phf_bucket(hashes[i], buckets)]++] = i;
    }
    // Two keys with one hash share a bucket and every slot: no displacement
    // parts them.
    bool distinct = true;
    std::size_t largest = 0;
    for (std::size_t b = 0; b < buckets && distinct; ++b) {
      const std::size_t first = bucket_start[b], last = bucket_start[b + 1];
      if (last - first > largest) largest = last - first;
      for (std::size_t i = first; i < last && distinct; ++i) {
        for (std::size_t j = first; j < i && distinct; ++j) {
          distinct = hashes[bucket_keys[i]] != hashes[bucket_keys[j]];
        }
      }
    }
    if (!distinct) continue;
    if (at.size() < largest) at = List<std::size_t>(largest, 0);
    // Larger buckets first, in bucket order among equals: each bucket's
    // place is the number of larger buckets plus the earlier ones of its
    // size.
    larger = List<std::size_t>(largest + 2, 0);
    for (std::size_t b = 0; b < buckets; ++b) ++larger[bucket_start[b + 1] - bucket_start[b]];
    for (std::size_t size = largest; size-- > 0;) larger[size] += larger[size + 1];
    for (std::size_t b = 0; b < buckets; ++b) {
      by_size[larger[bucket_start[b + 1] - bucket_start[b] + 1]++] = b;
    }

    PerfectHash tables;
    tables.seed = seed;
    tables.displacements = List<std::uint64_t>(buckets, 0);
    for (std::size_t& c : claimed) c = 0;
    // A bucket's keys claim their slots with the bucket's number plus one.
    std::uint64_t budget = 1024 * static_cast<std::uint64_t>(n) + 65536;
    bool placed = true;
    for (std::size_t b : by_size) {
      const std::size_t first = bucket_start[b], count = bucket_start[b + 1] - first;
      if (count == 0) break;
      for (std::uint32_t d = 0;; ++d) {
        if (budget == 0 || d == 0xFFFFFFFFu) {
          placed = false;
          break;
        }
        --budget;
        bool free = true;
        for (std::size_t k = 0; k < count && free; ++k) {
          const std::size_t s = phf_slot(hashes[bucket_keys[first + k]], d, n);
          free = claimed[s] == 0;
          for (std::size_t j = 0; j < k && free; ++j) free = at[j] != s;
          at[k] = s;
        }
        if (!free) continue;
        for (std::size_t k = 0; k < count; ++k) {
          claimed[at[k]] = b + 1;
          slot_key[at[k]] = bucket_keys[first + k];
        }
        tables.displacements[b] = d;
        break;
      }
      if (!placed) break;
    }
    if (!placed) continue;
    tables.slots = slot_key;
    return tables;
  }
  return none;
}

}  // namespace vexil::macros
