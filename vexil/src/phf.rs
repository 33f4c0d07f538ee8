//! A map from string keys to values whose perfect hash is computed while the
//! crate that declares it compiles.
//!
//! `derive(EnumString)` with `use_phf` parses through one such map per enum:
//!
//! ```
//! use vexil::_private_phf_reexport_for_macro_if_phf_feature as phf;
//!
//! #[derive(Clone, Debug, PartialEq)]
//! enum Color { Red, Green }
//!
//! static PHF: phf::Map<&'static str, Color> = phf::phf_map! {
//!     "Red" => Color::Red,
//!     "red" => Color::Red,
//!     "Green" => Color::Green,
//! };
//!
//! assert_eq!(PHF.get("red").cloned(), Some(Color::Red));
//! assert_eq!(PHF.get("Blue"), None);
//! ```
//!
//! # Layout and lookup
//!
//! A key is hashed once, with the map's seed, into 64 bits. The high half
//! picks one of the map's buckets. Each bucket stores a displacement pair
//! `(d0, d1)`, chosen when the map is built, that sends every key of the
//! bucket to its own slot `(f1 + d0 * f2 + d1) mod slots`, where `f1` is the
//! low half of the hash and `f2` the high half made odd (odd so that `d0 * f2`
//! runs through every residue of the power-of-two slot count). A slot holds
//! the index of its entry or [`EMPTY`]. So a lookup is one hash, three table
//! reads and at most one key comparison, whatever the size of the map.
//!
//! # Building
//!
//! [`phf_map!`] expands to a constant expression whose tables come from
//! [`build`], a `const fn`: keys are grouped by bucket, buckets are placed
//! largest first, and each tries displacement pairs in order until its keys
//! all land on distinct free slots. A seed is given up when two keys of one
//! bucket can never be told apart (equal hash parts) or when a probing budget
//! linear in the number of keys runs out; then the next seed is tried. The
//! table has at least 1.25 slots per key and buckets hold four keys on
//! average, which keeps the whole search roughly linear: a map of 10,000
//! keys takes a small part of the compiler's default budget for evaluating
//! one constant, and about 40,000 keys still fit in it.
//!
//! The building code avoids `&mut` so that it runs as `const fn` on the
//! crate's oldest supported compiler: arrays are locals, filled in place.

use core::fmt;
use core::iter::FusedIterator;

/// Builds a [`Map<&'static str, V>`](Map) as a constant expression from
/// `"key" => value` entries, separated by commas (a trailing comma is
/// optional, and the map may be empty).
///
/// Keys are constant expressions of type `&'static str`, as a rule string
/// literals; values are constant expressions of one type. When a key is given
/// twice, the first entry wins, as the first arm of a `match` would.
///
/// Use it as the initialiser of a `static` or a `const`: the map borrows
/// arrays that only such an item makes `'static`.
///
/// ```
/// use vexil::_private_phf_reexport_for_macro_if_phf_feature as phf;
///
/// static SIZES: phf::Map<&'static str, u32> = phf::phf_map! {
///     "small" => 1,
///     "large" => 3,
///     "small" => 2,
/// };
///
/// assert_eq!(SIZES.get("small"), Some(&1));
/// assert_eq!(SIZES.len(), 2);
/// ```
// Exported at the crate root under a name nobody would write, and re-exported
// inside the module as `phf_map`, the name generated code uses.
#[doc(hidden)]
#[macro_export]
macro_rules! __vexil_phf_map {
    ($($key:expr => $value:expr),* $(,)?) => {{
        // The names are odd so that they cannot shadow a constant that one of
        // the values names.
        const __VEXIL_PHF_KEYS: &[&str] = &[$($key),*];
        const __VEXIL_PHF_TABLES: $crate::_private_phf_reexport_for_macro_if_phf_feature::Tables<
            { $crate::_private_phf_reexport_for_macro_if_phf_feature::slot_count(__VEXIL_PHF_KEYS.len()) },
            { $crate::_private_phf_reexport_for_macro_if_phf_feature::bucket_count(__VEXIL_PHF_KEYS.len()) },
        > = $crate::_private_phf_reexport_for_macro_if_phf_feature::build(__VEXIL_PHF_KEYS);
        $crate::_private_phf_reexport_for_macro_if_phf_feature::Map {
            seed: __VEXIL_PHF_TABLES.seed,
            len: __VEXIL_PHF_TABLES.len,
            displacements: &__VEXIL_PHF_TABLES.displacements,
            slots: &__VEXIL_PHF_TABLES.slots,
            entries: &[$(($key, $value)),*],
        }
    }};
}

pub use crate::__vexil_phf_map as phf_map;

/// An immutable map whose keys were hashed perfectly at compile time; build
/// it with [`phf_map!`].
///
/// The fields are public only so that [`phf_map!`] can write the map as a
/// struct literal, which is what lets the borrowed arrays live as long as
/// the `static` that holds the map. They must come from one [`build`] over
/// the keys of `entries`, in order.
pub struct Map<K: 'static, V: 'static> {
    /// The seed every key was hashed with.
    #[doc(hidden)]
    pub seed: u64,
    /// Number of distinct keys.
    #[doc(hidden)]
    pub len: usize,
    /// One `(d0, d1)` pair per bucket.
    #[doc(hidden)]
    pub displacements: &'static [(u32, u32)],
    /// A power-of-two table of indices into `entries`, or [`EMPTY`].
    #[doc(hidden)]
    pub slots: &'static [u32],
    /// Every entry as written, repeated keys included; only the first of each
    /// key is reachable.
    #[doc(hidden)]
    pub entries: &'static [(K, V)],
}

impl<K, V> Map<K, V> {
    /// The number of distinct keys.
    pub const fn len(&self) -> usize {
        self.len
    }

    /// Whether the map has no keys.
    pub const fn is_empty(&self) -> bool {
        self.len == 0
    }

    /// Every key with its value, each key once, in no particular order.
    pub fn entries(&self) -> Entries<'_, K, V> {
        Entries {
            slots: self.slots.iter(),
            entries: self.entries,
            remaining: self.len,
        }
    }
}

impl<V> Map<&'static str, V> {
    /// The value of `key`, if the map has it.
    pub fn get(&self, key: &str) -> Option<&V> {
        let hash = hash(self.seed, key.as_bytes());
        let displacement = self.displacements[bucket(hash, self.displacements.len())];
        let index = self.slots[slot(hash, displacement, self.slots.len())];
        // `EMPTY` lies past the end of `entries`, so `get` also says "no key".
        let (stored, value) = self.entries.get(index as usize)?;
        (*stored == key).then_some(value)
    }

    /// Whether the map has `key`.
    pub fn contains_key(&self, key: &str) -> bool {
        self.get(key).is_some()
    }
}

impl<K: fmt::Debug, V: fmt::Debug> fmt::Debug for Map<K, V> {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.debug_map().entries(self.entries()).finish()
    }
}

/// The iterator of [`Map::entries`].
pub struct Entries<'a, K, V> {
    slots: core::slice::Iter<'a, u32>,
    entries: &'a [(K, V)],
    remaining: usize,
}

impl<'a, K, V> Iterator for Entries<'a, K, V> {
    type Item = (&'a K, &'a V);

    fn next(&mut self) -> Option<Self::Item> {
        for &index in self.slots.by_ref() {
            if let Some((key, value)) = self.entries.get(index as usize) {
                self.remaining -= 1;
                return Some((key, value));
            }
        }
        None
    }

    fn size_hint(&self) -> (usize, Option<usize>) {
        (self.remaining, Some(self.remaining))
    }
}

impl<K, V> ExactSizeIterator for Entries<'_, K, V> {}

impl<K, V> FusedIterator for Entries<'_, K, V> {}

impl<K, V> Clone for Entries<'_, K, V> {
    fn clone(&self) -> Self {
        Entries {
            slots: self.slots.clone(),
            entries: self.entries,
            remaining: self.remaining,
        }
    }
}

/// The content of a slot that holds no entry.
pub const EMPTY: u32 = u32::MAX;

/// How many seeds [`build`] tries before it gives up.
const SEEDS: u64 = 32;

/// The number of slots of a map of `keys` keys: a power of two with at least
/// 1.25 slots per key, and at least one slot.
pub const fn slot_count(keys: usize) -> usize {
    (keys + keys / 4 + 1).next_power_of_two()
}

/// The number of buckets of a map of `keys` keys: four keys per bucket on
/// average, and at least one bucket.
pub const fn bucket_count(keys: usize) -> usize {
    if keys < 4 {
        1
    } else {
        keys.div_ceil(4)
    }
}

/// The hash tables of a map with `M` slots and `B` buckets, as [`build`]
/// returns them.
#[derive(Clone, Copy)]
pub struct Tables<const M: usize, const B: usize> {
    /// The seed that every key was hashed with.
    pub seed: u64,
    /// The number of distinct keys.
    pub len: usize,
    /// One `(d0, d1)` pair per bucket.
    pub displacements: [(u32, u32); B],
    /// The index into the keys of the key in each slot, or [`EMPTY`].
    pub slots: [u32; M],
}

/// Computes the tables of a perfect hash of `keys`, trying seed after seed.
///
/// `M` and `B` must be [`slot_count`] and [`bucket_count`] of `keys.len()`.
/// A key repeated later in `keys` is left out: its first index is the one in
/// the slots. Panics (which fails the compilation of a constant) when no seed
/// works, which is far too unlikely to happen by chance.
pub const fn build<const M: usize, const B: usize>(keys: &[&str]) -> Tables<M, B> {
    if M != slot_count(keys.len()) || B != bucket_count(keys.len()) {
        panic!("vexil: phf tables sized for another number of keys");
    }
    // Slot indices are `u32`, and `slot` needs `M <= 2^31`.
    if M > 1 << 31 {
        panic!("vexil: too many keys for one phf map");
    }
    let mut attempt = 0;
    while attempt < SEEDS {
        // Any odd multiplier spreads the attempt numbers over the seed space.
        let seed = (attempt + 1).wrapping_mul(0x9E37_79B9_7F4A_7C15);
        if let Some(tables) = try_seed(keys, seed) {
            return tables;
        }
        attempt += 1;
    }
    panic!("vexil: found no perfect hash for the keys of this phf map with any seed")
}

/// One attempt of [`build`]: `None` when `seed` cannot separate the keys, or
/// needs too many probes to do so.
const fn try_seed<const M: usize, const B: usize>(
    keys: &[&str],
    seed: u64,
) -> Option<Tables<M, B>> {
    let mut hashes = [0u64; M];
    let mut i = 0;
    while i < keys.len() {
        hashes[i] = hash(seed, keys[i].as_bytes());
        i += 1;
    }
    let Buckets {
        start,
        size,
        mut members,
    } = Buckets::<M, B>::group(&hashes, keys.len());
    let order = by_size::<M, B>(&size);

    let mut slots = [EMPTY; M];
    let mut displacements = [(0u32, 0u32); B];
    let mut len = 0;
    // `claimed[slot] == probe` marks the slots that the current probe has
    // given to keys of the bucket, so that two of them cannot share one.
    let mut claimed = [0usize; M];
    let mut probe = 0;
    // Far above what a seed needs on average (a few probes per key).
    let budget = 16 * M + 1024;

    let mut k = 0;
    // The empty buckets come last and keep the pair `(0, 0)`.
    while k < B && size[order[k] as usize] > 0 {
        let b = order[k] as usize;
        let lo = start[b] as usize;

        // Keep the first of repeated keys, compacting the bucket to
        // `members[lo..kept]`; give the seed up when two distinct keys would
        // share a slot under every pair.
        let mut kept = lo;
        let mut j = lo;
        while j < lo + size[b] as usize {
            let hj = hashes[members[j] as usize];
            let mut repeated = false;
            let mut i = lo;
            while i < kept {
                let hi = hashes[members[i] as usize];
                if hi == hj
                    && bytes_eq(
                        keys[members[i] as usize].as_bytes(),
                        keys[members[j] as usize].as_bytes(),
                    )
                {
                    repeated = true;
                    break;
                }
                if inseparable(hi, hj, M) {
                    return None;
                }
                i += 1;
            }
            if !repeated {
                members[kept] = members[j];
                kept += 1;
            }
            j += 1;
        }

        // Probe the pairs in order until every key lands on a free slot of
        // its own.
        let (mut d0, mut d1) = (0u32, 0u32);
        loop {
            probe += 1;
            if probe > budget {
                return None;
            }
            let mut fits = true;
            let mut i = lo;
            while i < kept {
                let at = slot(hashes[members[i] as usize], (d0, d1), M);
                if slots[at] != EMPTY || claimed[at] == probe {
                    fits = false;
                    break;
                }
                claimed[at] = probe;
                i += 1;
            }
            if fits {
                break;
            }
            d1 += 1;
            if d1 as usize == M {
                d1 = 0;
                d0 += 1;
                if d0 as usize == M {
                    return None;
                }
            }
        }
        let mut i = lo;
        while i < kept {
            slots[slot(hashes[members[i] as usize], (d0, d1), M)] = members[i];
            i += 1;
        }
        displacements[b] = (d0, d1);
        len += kept - lo;
        k += 1;
    }

    Some(Tables {
        seed,
        len,
        displacements,
        slots,
    })
}

/// The key indices grouped by bucket: bucket `b` owns
/// `members[start[b]..start[b] + size[b]]`, in input order.
struct Buckets<const M: usize, const B: usize> {
    start: [u32; B],
    size: [u32; B],
    members: [u32; M],
}

impl<const M: usize, const B: usize> Buckets<M, B> {
    /// Groups the first `n` hashes (a counting sort, hence stable).
    const fn group(hashes: &[u64; M], n: usize) -> Self {
        let mut size = [0u32; B];
        let mut i = 0;
        while i < n {
            size[bucket(hashes[i], B)] += 1;
            i += 1;
        }
        let mut start = [0u32; B];
        let mut b = 1;
        while b < B {
            start[b] = start[b - 1] + size[b - 1];
            b += 1;
        }
        let mut members = [0u32; M];
        let mut next = start;
        i = 0;
        while i < n {
            let b = bucket(hashes[i], B);
            members[next[b] as usize] = i as u32;
            next[b] += 1;
            i += 1;
        }
        Buckets {
            start,
            size,
            members,
        }
    }
}

/// The buckets ordered by size, largest first: a counting sort, since a
/// bucket holds fewer than `M` keys.
const fn by_size<const M: usize, const B: usize>(size: &[u32; B]) -> [u32; B] {
    // `first[s]` counts the buckets of size `s`, then becomes the position of
    // the first of them.
    let mut first = [0u32; M];
    let mut largest = 0;
    let mut b = 0;
    while b < B {
        first[size[b] as usize] += 1;
        if size[b] > largest {
            largest = size[b];
        }
        b += 1;
    }
    let mut position = 0;
    let mut s = largest as usize + 1;
    while s > 0 {
        s -= 1;
        let count = first[s];
        first[s] = position;
        position += count;
    }
    let mut order = [0u32; B];
    b = 0;
    while b < B {
        order[first[size[b] as usize] as usize] = b as u32;
        first[size[b] as usize] += 1;
        b += 1;
    }
    order
}

// The helpers below use plain operators rather than methods such as
// `wrapping_add`: the compiler counts every call made while it evaluates a
// constant against its limit, and `build` calls `slot` once per key and probe.
// Those that `get` uses are `#[inline]` so that they reach the crate that
// instantiates it.

/// The bucket, out of `buckets`, of a key with this hash: the high half of
/// the hash scaled to the bucket count.
#[inline]
const fn bucket(hash: u64, buckets: usize) -> usize {
    (((hash >> 32) * buckets as u64) >> 32) as usize
}

/// The slot, out of `slots` (a power of two, at most 2^31), of a key with
/// this hash in a bucket with this displacement pair.
#[inline]
const fn slot(hash: u64, (d0, d1): (u32, u32), slots: usize) -> usize {
    let f1 = hash & 0xFFFF_FFFF;
    let f2 = hash >> 32 | 1;
    // Cannot overflow: `d0 * f2 < 2^63` since `d0 < slots`, and reducing
    // modulo `slots` gives what 32-bit wrapping arithmetic would.
    ((f1 + d0 as u64 * f2 + d1 as u64) & (slots as u64 - 1)) as usize
}

/// Whether keys with these hashes share a slot under every displacement
/// pair, in a table of `slots` slots: their `f1` and their `f2` of [`slot`]
/// are equal modulo `slots`.
const fn inseparable(a: u64, b: u64, slots: usize) -> bool {
    let mask = slots as u64 - 1;
    let diff = a ^ b;
    // `f2` has its lowest bit set in both.
    diff & mask == 0 && (diff >> 32) & mask & !1 == 0
}

// Odd constants with well-mixed bits (fractional digits of pi).
const K0: u64 = 0x243F_6A88_85A3_08D3;
const K1: u64 = 0x1319_8A2E_0370_7345;
const K2: u64 = 0xA409_3822_299F_31D1;

/// The 64-bit hash of `bytes` under `seed`, the same at compile time and at
/// run time, on every target.
///
/// A longer key is read in words of eight bytes, the last word overlapping
/// the one before; a shorter one is packed whole into one word. Both are
/// unambiguous because the length is mixed in first.
#[inline]
const fn hash(seed: u64, bytes: &[u8]) -> u64 {
    // Mixing the seed in before any byte makes every pair of keys that
    // collides under one seed a different pair under the next.
    let mut h = fold(seed ^ bytes.len() as u64, K0);
    let len = bytes.len();
    let last = match len {
        0 => 0,
        1..=3 => bytes[0] as u64 | (bytes[len / 2] as u64) << 8 | (bytes[len - 1] as u64) << 16,
        4..=8 => first4(bytes) | last4(bytes) << 32,
        _ => {
            let mut rest = bytes;
            while rest.len() > 8 {
                let (word, tail) = split_word(rest);
                h = fold(h ^ word, K1);
                rest = tail;
            }
            last_word(bytes)
        }
    };
    fold(fold(h ^ last, K1), K2)
}

/// Multiplies in 128 bits and folds the halves together: every bit of the
/// result depends on every bit of `x`.
#[inline]
const fn fold(x: u64, multiplier: u64) -> u64 {
    let product = x as u128 * multiplier as u128;
    product as u64 ^ (product >> 64) as u64
}

// The readers below take their bytes with slice patterns: one length check,
// which vanishes once inlined into `hash`, instead of one per index.

/// The first eight bytes of `bytes` as a little-endian word, and the rest.
#[inline]
const fn split_word(bytes: &[u8]) -> (u64, &[u8]) {
    match *bytes {
        [b0, b1, b2, b3, b4, b5, b6, b7, ref rest @ ..] => {
            (le([b0, b1, b2, b3, b4, b5, b6, b7]), rest)
        }
        _ => unreachable!(),
    }
}

/// The last eight bytes of `bytes` as a little-endian word.
#[inline]
const fn last_word(bytes: &[u8]) -> u64 {
    match *bytes {
        [.., b0, b1, b2, b3, b4, b5, b6, b7] => le([b0, b1, b2, b3, b4, b5, b6, b7]),
        _ => unreachable!(),
    }
}

/// The first four bytes of `bytes` as a little-endian number.
#[inline]
const fn first4(bytes: &[u8]) -> u64 {
    match *bytes {
        [b0, b1, b2, b3, ..] => le([b0, b1, b2, b3, 0, 0, 0, 0]),
        _ => unreachable!(),
    }
}

/// The last four bytes of `bytes` as a little-endian number.
#[inline]
const fn last4(bytes: &[u8]) -> u64 {
    match *bytes {
        [.., b0, b1, b2, b3] => le([b0, b1, b2, b3, 0, 0, 0, 0]),
        _ => unreachable!(),
    }
}

/// `u64::from_le_bytes`, which would cost the compiler several calls per
/// word while it builds a map.
#[inline]
const fn le(b: [u8; 8]) -> u64 {
    b[0] as u64
        | (b[1] as u64) << 8
        | (b[2] as u64) << 16
        | (b[3] as u64) << 24
        | (b[4] as u64) << 32
        | (b[5] as u64) << 40
        | (b[6] as u64) << 48
        | (b[7] as u64) << 56
}

/// `a == b`, which `const fn` cannot write with `==` on slices.
const fn bytes_eq(a: &[u8], b: &[u8]) -> bool {
    if a.len() != b.len() {
        return false;
    }
    let mut i = 0;
    while i < a.len() {
        if a[i] != b[i] {
            return false;
        }
        i += 1;
    }
    true
}
