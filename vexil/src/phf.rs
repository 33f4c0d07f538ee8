//! A map from string keys to values through a perfect hash, for
//! `derive(EnumString)` with `use_phf`.
//!
//! The derive computes the tables while it expands and writes them out as
//! a `static` of this type, so that the compiler only checks data:
//!
//! ```text
//! static MAP: phf::Map<&'static str, usize> = phf::Map {
//!     seed: 11400714819323198485,
//!     displacements: &[0, 3],
//!     keys: &["Green", "Red", "red", "RED"],
//!     values: &[1, 0, 0, 0],
//! };
//! ```
//!
//! # Layout and lookup
//!
//! A key is read as two words that between them hold all its bytes (a key
//! longer than 16 bytes: its last 16, after the others are folded into the
//! state sixteen at a time), and hashed once, with the map's seed, into 64
//! bits. The high half picks one of the map's buckets, about one per four
//! keys; each bucket stores a displacement `d`, chosen when the map is
//! built, that sends every key of the bucket to a slot of its own: the hash
//! mixed with `d` and scaled to the number of slots, one per key. The keys
//! and values are stored in slot order. So a lookup is one hash, the read of
//! a displacement, and a comparison with the one key that can match.
//!
//! The macro crate's core computes the same hash, bucket and slot when it
//! builds the tables; the two change together, and the derive's tests parse
//! keys of every length through it.

/// An immutable map whose keys were hashed perfectly when the code that
/// declares it was generated.
///
/// The fields are public only so that generated code can write the map as a
/// struct literal. `keys` holds every key once, each in the slot that the
/// hash under `seed` and `displacements` gives it, and `values` the value of
/// each key.
pub struct Map<K: 'static, V: 'static> {
    /// The seed every key was hashed with.
    #[doc(hidden)]
    pub seed: u64,
    /// One displacement per bucket.
    #[doc(hidden)]
    pub displacements: &'static [u32],
    /// The keys, in their slots.
    #[doc(hidden)]
    pub keys: &'static [K],
    /// The value of each key in `keys`.
    #[doc(hidden)]
    pub values: &'static [V],
}

impl<K, V> Map<K, V> {
    /// The number of keys.
    pub const fn len(&self) -> usize {
        self.keys.len()
    }

    /// Whether the map has no keys.
    pub const fn is_empty(&self) -> bool {
        self.keys.is_empty()
    }
}

impl<V> Map<&'static str, V> {
    /// The value of `key`, if the map has it.
    #[inline]
    pub fn get(&self, key: &str) -> Option<&V> {
        let hash = hash(self.seed, key.as_bytes());
        let displacement = *self
            .displacements
            .get(bucket(hash, self.displacements.len()))?;
        let at = slot(hash, displacement, self.keys.len());
        if *self.keys.get(at)? != key {
            return None;
        }
        self.values.get(at)
    }
}

/// `$x * $y` in 128 bits with the halves folded together: every bit of the
/// result depends on every bit of both factors.
macro_rules! fold {
    ($x:expr, $y:expr) => {{
        let product = $x as u128 * $y as u128;
        product as u64 ^ (product >> 64) as u64
    }};
}

/// The hash of `bytes` under `seed`.
#[inline]
fn hash(seed: u64, bytes: &[u8]) -> u64 {
    if bytes.len() <= 16 {
        finish(seed, seed ^ K0, short_words(bytes), bytes.len())
    } else {
        long_hash(seed, bytes)
    }
}

/// The bucket, out of `buckets`, of a key with hash `hash`: the high half of
/// the hash scaled to the bucket count.
#[inline]
fn bucket(hash: u64, buckets: usize) -> usize {
    (((hash >> 32) * buckets as u64) >> 32) as usize
}

/// The slot, out of `slots`, of a key with hash `hash` in a bucket with
/// displacement `d`: the two mixed, scaled to the slot count.
#[inline]
fn slot(hash: u64, d: u32, slots: usize) -> usize {
    let mixed = fold!(hash ^ (d as u64).wrapping_mul(K2), K3);
    ((mixed as u128 * slots as u128) >> 64) as usize
}

// Odd constants with well-mixed bits (fractional digits of pi).
const K0: u64 = 0x243F_6A88_85A3_08D3;
const K1: u64 = 0x1319_8A2E_0370_7345;
const K2: u64 = 0x082E_FA98_EC4E_6C89;
const K3: u64 = 0x4528_21E6_38D0_1377;

/// The two words of a key of at most 16 bytes: two overlapping words of
/// eight, or of four, or (`a` alone) the first, middle and last byte. With
/// the length they tell the key from any other.
#[inline(always)]
fn short_words(bytes: &[u8]) -> (u64, u64) {
    let len = bytes.len();
    if let (Some(a), Some(b)) = (bytes.first_chunk::<8>(), bytes.last_chunk::<8>()) {
        (u64::from_le_bytes(*a), u64::from_le_bytes(*b))
    } else if let (Some(a), Some(b)) = (bytes.first_chunk::<4>(), bytes.last_chunk::<4>()) {
        (u32::from_le_bytes(*a) as u64, u32::from_le_bytes(*b) as u64)
    } else if len > 0 {
        let a = bytes[0] as u64 | (bytes[len / 2] as u64) << 8 | (bytes[len - 1] as u64) << 16;
        (a, 0)
    } else {
        (0, 0)
    }
}

/// The hash of a key of more than 16 bytes.
#[inline]
fn long_hash(seed: u64, bytes: &[u8]) -> u64 {
    let mut state = seed ^ K0;
    let mut rest = bytes;
    while let Some((chunk, tail)) = rest.split_first_chunk::<16>() {
        if tail.is_empty() {
            break;
        }
        let (a, b) = words16(chunk);
        state = fold!(state ^ a, K1 ^ b);
        rest = tail;
    }
    let words = words16(bytes.last_chunk::<16>().expect("a long key"));
    finish(seed, state, words, bytes.len())
}

/// Sixteen bytes as two little-endian words.
#[inline(always)]
fn words16(chunk: &[u8; 16]) -> (u64, u64) {
    let both = u128::from_le_bytes(*chunk);
    (both as u64, (both >> 64) as u64)
}

#[inline(always)]
fn finish(seed: u64, state: u64, (a, b): (u64, u64), len: usize) -> u64 {
    fold!(
        a ^ state,
        (b ^ K1).wrapping_add((len as u64).wrapping_mul(seed | 1))
    )
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn hashes_buckets_and_slots_are_those_the_core_computes() {
        // The core's tests check the same figures: a change on one side
        // alone would break every map.
        let seed = 0x9E37_79B9_7F4A_7C15;
        let cases = [
            ("", 0xc537_f2e4_b6cc_6367),
            ("a", 0xbef5_7daf_5cef_b02a),
            ("Red", 0x08e7_99cd_5ad7_3f6d),
            ("GreenBlue", 0x684f_09de_82b3_acef),
            ("seventeen bytes!!", 0x057b_e537_aa97_9229),
            (
                "a key of more than sixteen bytes, in three chunks",
                0x0af0_b022_6d25_a0b3,
            ),
        ];
        for (key, expected) in cases {
            assert_eq!(hash(seed, key.as_bytes()), expected, "{key:?}");
        }
        assert_eq!(bucket(0xDEAD_BEEF_0123_4567, 100), 86);
        assert_eq!(slot(0xDEAD_BEEF_0123_4567, 7, 1000), 143);
    }
}
