#include "macros/strings/perfect_hash.h"

#include <cstdint>

#include "base/list.h"
#include "base/str.h"
#include "test_support.h"

namespace vexil::macros {
namespace {

TEST(PerfectHash, HashesBucketsAndSlotsAreThoseTheRuntimeComputes) {
  // The runtime crate's tests check the same figures: a change on one side
  // alone would break every map.
  const std::uint64_t seed = 0x9E3779B97F4A7C15u;
  const struct {
    const char* key;
    std::uint64_t hash;
  } cases[] = {
      {"", 0xc537f2e4b6cc6367u},
      {"a", 0xbef57daf5cefb02au},
      {"Red", 0x08e799cd5ad73f6du},
      {"GreenBlue", 0x684f09de82b3acefu},
      {"seventeen bytes!!", 0x057be537aa979229u},
      {"a key of more than sixteen bytes, in three chunks", 0x0af0b0226d25a0b3u},
  };
  for (const auto& c : cases) EXPECT_EQ(phf_hash(seed, c.key), c.hash) << c.key;
  EXPECT_EQ(phf_bucket(0xDEADBEEF01234567u, 100), 86u);
  EXPECT_EQ(phf_slot(0xDEADBEEF01234567u, 7, 1000), 143u);
}

// Every key of `keys` in the slot the lookup computes for it.
void expect_placed(const List<String>& keys) {
  const Optional<PerfectHash> tables = perfect_hash(keys);
  ASSERT_TRUE(tables) << keys.size();
  ASSERT_EQ(tables->slots.size(), keys.size());
  EXPECT_EQ(tables->displacements.size(), keys.empty() ? 1u : (keys.size() + 3) / 4);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::uint64_t hash = phf_hash(tables->seed, keys[i]);
    const std::uint32_t d = tables->displacements[phf_bucket(hash, tables->displacements.size())];
    ASSERT_EQ(tables->slots[phf_slot(hash, d, keys.size())], i) << keys[i];
  }
}

TEST(PerfectHash, EveryKeyGetsTheSlotItsLookupFinds) {
  // Every size up to a few buckets, and keys that differ in one byte at
  // every length through several chunks of sixteen.
  List<String> keys;
  for (std::size_t n = 0; n <= 40; ++n) {
    expect_placed(keys);
    keys.push_back(String(n, 'a'));
  }
  List<String> one_byte;
  for (std::size_t len = 1; len <= 40; ++len) {
    for (std::size_t at = 0; at < len; at += 3) {
      String key(len, 'x');
      key[at] = 'y';
      one_byte.push_back(key);
    }
  }
  expect_placed(one_byte);
  // Many keys, as a large enum has.
  List<String> many;
  for (std::size_t i = 0; i < 20000; ++i) many.push_back("Variant" + decimal(i));
  expect_placed(many);
}

}  // namespace
}  // namespace vexil::macros
