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
//! all land on distinct free slots; when two keys of the bucket clash, the
//! next `d0` is tried at once, since no `d1` can part them. A repeated key is
//! dropped when it meets its first occurrence. A seed is given up when two
//! keys of one bucket can never be told apart (equal hash parts) or when a
//! probing budget linear in the number of keys runs out; then the next seed
//! is tried. The table has at least 1.5 slots per key and buckets hold three
//! keys on average, which keeps probing short: a map of 50,000 entries
//! takes about a third of the steps the compiler allows one constant, and
//! about 150,000 entries still fit in them (a key longer than 16 bytes costs
//! one more step per 16 bytes).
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
    #[inline]
    pub fn get(&self, key: &str) -> Option<&V> {
        let bytes = key.as_bytes();
        if bytes.len() <= 16 {
            let words = short_words(bytes);
            let (stored, value) = self.entry(short_hash(self.seed, words, bytes.len()))?;
            let stored = stored.as_bytes();
            // The words hold every byte of a key of this length.
            (stored.len() == bytes.len() && short_words(stored) == words).then_some(value)
        } else {
            let (stored, value) = self.entry(long_hash(self.seed, bytes))?;
            (stored.as_bytes() == bytes).then_some(value)
        }
    }

    /// Whether the map has `key`.
    pub fn contains_key(&self, key: &str) -> bool {
        self.get(key).is_some()
    }

    /// The entry in the slot of a key with this hash, if the slot holds one.
    #[inline]
    fn entry(&self, hash: u64) -> Option<&(&'static str, V)> {
        let displacement = self.displacements[bucket(hash, self.displacements.len())];
        let index = self.slots[slot(hash, displacement, self.slots.len())];
        // `EMPTY` lies past the end of `entries`, so `get` also says "no key".
        self.entries.get(index as usize)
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
/// 1.5 slots per key, and at least one slot.
pub const fn slot_count(keys: usize) -> usize {
    (keys + keys / 2 + 1).next_power_of_two()
}

/// The number of buckets of a map of `keys` keys: three keys per bucket on
/// average, and at least one bucket.
pub const fn bucket_count(keys: usize) -> usize {
    if keys < 3 {
        1
    } else {
        keys.div_ceil(3)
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

// While the compiler evaluates a constant, it counts every function call and
// every turn of a loop against a fixed budget (past it, the build fails with
// "constant evaluation is taking a long time"), and each statement it runs
// costs about a thousand times what it costs at run time, a call several
// times more. So the building code calls no function per key that it can
// avoid: what it shares with `get` is written as macros.

/// The bucket, out of `$buckets`, of a key with hash `$hash`: the high half
/// of the hash scaled to the bucket count.
macro_rules! bucket_of {
    ($hash:expr, $buckets:expr) => {
        ((($hash >> 32) * $buckets as u64) >> 32) as usize
    };
}

/// The slot, out of `$slots` (a power of two, at most 2^31), of a key with
/// hash `$hash` in a bucket with displacements `$d0` and `$d1`: `f1 + d0 *
/// f2 + d1` where `f1` is the low half of the hash and `f2` the high half
/// made odd, so that `d0 * f2` runs through every residue of the slot count.
macro_rules! slot_of {
    ($hash:expr, $d0:expr, $d1:expr, $slots:expr) => {
        // Cannot overflow: `d0 * f2 < 2^63` since `d0 < slots <= 2^31`.
        ((($hash & 0xFFFF_FFFF) + $d0 as u64 * ($hash >> 32 | 1) + $d1 as u64)
            & ($slots as u64 - 1)) as usize
    };
}

/// `$x * $y` in 128 bits with the halves folded together: every bit of the
/// result depends on every bit of both factors.
macro_rules! fold {
    ($x:expr, $y:expr) => {{
        let product = $x as u128 * $y as u128;
        product as u64 ^ (product >> 64) as u64
    }};
}

/// The bytes, eight or four, as one little-endian integer of type `$t`
/// (`from_le_bytes` would cost the evaluator two more calls per word).
macro_rules! word {
    ($t:ty; $($b:ident),+) => {{
        let word = <$t>::from_ne_bytes([$($b),+]);
        if cfg!(target_endian = "big") {
            word.swap_bytes()
        } else {
            word
        }
    }};
}

/// The 64-bit hash of the `$len` bytes `$bytes` under `$seed`, written for
/// the compiler's evaluator; `get` computes the same with word loads
/// (`short_words`, `short_hash`, `long_hash`).
///
/// A key of up to 16 bytes is read as two words `a` and `b` that between
/// them hold every byte: two overlapping words of eight, or of four, or
/// (`a` alone) the first, middle and last byte. A longer key is first folded
/// sixteen bytes at a time into the state, all but its last sixteen, which
/// make the words. The hash is then `fold(a ^ state, (b ^ K1) + len *
/// (seed | 1))`, the state starting at `seed ^ K0`: the length enters
/// multiplied by the seed, so that keys of different lengths that give the
/// same words still hash apart under all but a few seeds.
macro_rules! hash {
    ($seed:expr, $bytes:expr, $len:expr) => {{
        let (seed, bytes, len): (u64, &[u8], usize) = ($seed, $bytes, $len);
        let mut state = seed ^ K0;
        let (a, b): (u64, u64) = if len > 16 {
            let mut rest = bytes;
            let mut left = len;
            while left > 16 {
                let &[b0, b1, b2, b3, b4, b5, b6, b7, c0, c1, c2, c3, c4, c5, c6, c7, ref tail @ ..] =
                    rest
                else {
                    unreachable!()
                };
                let a: u64 = word!(u64; b0, b1, b2, b3, b4, b5, b6, b7);
                let b: u64 = word!(u64; c0, c1, c2, c3, c4, c5, c6, c7);
                state = fold!(state ^ a, K1 ^ b);
                rest = tail;
                left -= 16;
            }
            let &[.., b0, b1, b2, b3, b4, b5, b6, b7, c0, c1, c2, c3, c4, c5, c6, c7] = bytes else {
                unreachable!()
            };
            (word!(u64; b0, b1, b2, b3, b4, b5, b6, b7), word!(u64; c0, c1, c2, c3, c4, c5, c6, c7))
        } else if len >= 8 {
            let (&[b0, b1, b2, b3, b4, b5, b6, b7, ..], &[.., c0, c1, c2, c3, c4, c5, c6, c7]) =
                (bytes, bytes)
            else {
                unreachable!()
            };
            (word!(u64; b0, b1, b2, b3, b4, b5, b6, b7), word!(u64; c0, c1, c2, c3, c4, c5, c6, c7))
        } else if len >= 4 {
            let (&[b0, b1, b2, b3, ..], &[.., c0, c1, c2, c3]) = (bytes, bytes) else {
                unreachable!()
            };
            let (a, b): (u32, u32) = (word!(u32; b0, b1, b2, b3), word!(u32; c0, c1, c2, c3));
            (a as u64, b as u64)
        } else if len > 0 {
            let a = bytes[0] as u64 | (bytes[len / 2] as u64) << 8 | (bytes[len - 1] as u64) << 16;
            (a, 0)
        } else {
            (0, 0)
        };
        fold!(a ^ state, ((b ^ K1) as u128 + len as u128 * (seed | 1) as u128) as u64)
    }};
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
    // Slot indices are `u32`, and `slot_of!` needs `M <= 2^31`.
    if M > 1 << 31 {
        panic!("vexil: too many keys for one phf map");
    }
    // SAFETY: `str` has the layout of `[u8]`, so `&str` has the layout of
    // `&[u8]` (which is how `str::as_bytes` is written); this saves a call of
    // `as_bytes` per key and seed.
    let keys: &[&[u8]] = unsafe { core::mem::transmute(keys) };
    let mut attempt = 0;
    while attempt < SEEDS {
        // Any odd multiplier spreads the attempt numbers over the seed space.
        let seed = ((attempt + 1) as u128 * 0x9E37_79B9_7F4A_7C15) as u64;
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
    keys: &[&[u8]],
    seed: u64,
) -> Option<Tables<M, B>> {
    let n = keys.len();
    let mask = M as u64 - 1;

    // Per key: `f1` and `f2` of `slot_of!`, reduced to the slot count, and
    // the bucket; per bucket: the number of keys.
    let mut f1 = [0u64; M];
    let mut f2 = [0u64; M];
    let mut bucket = [0u32; M];
    let mut size = [0u32; B];
    let mut i = 0;
    while i < n {
        let h = hash!(seed, keys[i], keys[i].len());
        let b = bucket_of!(h, B);
        f1[i] = h & mask;
        f2[i] = (h >> 32 | 1) & mask;
        bucket[i] = b as u32;
        size[b] += 1;
        i += 1;
    }

    // Lay the keys out bucket after bucket, in input order within each
    // (bucket `b` owns `members[start[b]..start[b] + size[b]]`), and count
    // the buckets of each size in `first[size]`, which then becomes the
    // position in `order` of the first bucket of that size.
    let mut start = [0u32; B];
    let mut first = [0u32; M];
    let mut largest = 0;
    let mut total = 0;
    let mut b = 0;
    while b < B {
        start[b] = total;
        total += size[b];
        first[size[b] as usize] += 1;
        if size[b] > largest {
            largest = size[b];
        }
        b += 1;
    }
    let mut members = [0u32; M];
    let mut next = start;
    i = 0;
    while i < n {
        let b = bucket[i] as usize;
        members[next[b] as usize] = i as u32;
        next[b] += 1;
        i += 1;
    }
    // The buckets by size, largest first.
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

    let mut slots = [EMPTY; M];
    let mut displacements = [(0u32, 0u32); B];
    let mut len = 0;
    // `claimed[slot] == probe` marks the slots that the current probe has
    // given to keys of its bucket, `owner[slot]` the key given each one.
    let mut claimed = [0u32; M];
    let mut owner = [0u32; M];
    let mut probe = 0u32;
    // Far above what a seed needs: about two probes per key on average.
    let budget = 16 * n + 1024;

    let mut k = 0;
    // The empty buckets come last and keep the pair `(0, 0)`.
    while k < B && size[order[k] as usize] > 0 {
        let b = order[k] as usize;
        let lo = start[b] as usize;
        let mut hi = lo + size[b] as usize;

        // Try the pairs in order until every key of the bucket lands on a
        // free slot of its own.
        let (mut d0, mut d1) = (0u64, 0u64);
        'probe: loop {
            probe += 1;
            if probe as usize > budget {
                return None;
            }
            let mut i = lo;
            while i < hi {
                let key = members[i] as usize;
                let at = ((f1[key] + d0 * f2[key] + d1) & mask) as usize;
                if claimed[at] == probe {
                    // Two keys of a bucket keep their distance whatever
                    // `d1` is: only another `d0` can part them, and none
                    // can when they agree on `f1` and `f2`.
                    let other = owner[at] as usize;
                    if f1[other] != f1[key] || f2[other] != f2[key] {
                        d0 += 1;
                        d1 = 0;
                        if d0 == M as u64 {
                            return None;
                        }
                        continue 'probe;
                    }
                    if !bytes_eq(keys[other], keys[key]) {
                        return None;
                    }
                    // The same key again, later in the input (the bucket
                    // is in input order): drop it, keeping the order.
                    let mut j = i + 1;
                    while j < hi {
                        members[j - 1] = members[j];
                        j += 1;
                    }
                    hi -= 1;
                    continue;
                }
                if slots[at] != EMPTY {
                    d1 += 1;
                    if d1 == M as u64 {
                        d1 = 0;
                        d0 += 1;
                        if d0 == M as u64 {
                            return None;
                        }
                    }
                    continue 'probe;
                }
                claimed[at] = probe;
                owner[at] = key as u32;
                i += 1;
            }
            break;
        }
        let mut i = lo;
        while i < hi {
            let key = members[i] as usize;
            slots[((f1[key] + d0 * f2[key] + d1) & mask) as usize] = key as u32;
            i += 1;
        }
        displacements[b] = (d0 as u32, d1 as u32);
        len += hi - lo;
        k += 1;
    }

    Some(Tables {
        seed,
        len,
        displacements,
        slots,
    })
}

#[inline]
const fn bucket(hash: u64, buckets: usize) -> usize {
    bucket_of!(hash, buckets)
}

#[inline]
const fn slot(hash: u64, (d0, d1): (u32, u32), slots: usize) -> usize {
    slot_of!(hash, d0, d1, slots)
}

// Odd constants with well-mixed bits (fractional digits of pi).
const K0: u64 = 0x243F_6A88_85A3_08D3;
const K1: u64 = 0x1319_8A2E_0370_7345;

// The hash as `get` computes it, the same function as `hash!` but with word
// loads in place of the byte patterns that the compiler's evaluator needs;
// the tests below hold the two to the same results.

/// The two words of a key of at most 16 bytes: see `hash!`.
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

/// The hash of a key of `len` bytes, at most 16, with these words.
#[inline(always)]
fn short_hash(seed: u64, (a, b): (u64, u64), len: usize) -> u64 {
    finish(seed, seed ^ K0, (a, b), len)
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
    let last = bytes.last_chunk::<16>().expect("a long key");
    finish(seed, state, words16(last), bytes.len())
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

#[cfg(test)]
mod tests {
    use super::*;

    const fn hash_as_built(seed: u64, bytes: &[u8]) -> u64 {
        hash!(seed, bytes, bytes.len())
    }

    fn hash_as_looked_up(seed: u64, bytes: &[u8]) -> u64 {
        if bytes.len() <= 16 {
            short_hash(seed, short_words(bytes), bytes.len())
        } else {
            long_hash(seed, bytes)
        }
    }

    #[test]
    fn build_and_lookup_hash_alike() {
        // Every length through several chunks of sixteen, bytes of every
        // value, seeds with their high and low bits set.
        let mut state = 0x0123_4567_89AB_CDEFu64;
        let mut buffer = [0u8; 70];
        for len in 0..=buffer.len() {
            for _ in 0..16 {
                for byte in &mut buffer[..len] {
                    state ^= state << 13;
                    state ^= state >> 7;
                    state ^= state << 17;
                    *byte = state as u8;
                }
                let bytes = &buffer[..len];
                for seed in [0, 1, u64::MAX, 0x9E37_79B9_7F4A_7C15] {
                    assert_eq!(
                        hash_as_built(seed, bytes),
                        hash_as_looked_up(seed, bytes),
                        "seed {seed:#x}, bytes {bytes:?}"
                    );
                }
            }
        }
    }

    #[test]
    fn the_evaluator_hashes_like_the_machine() {
        const KEY: &[u8] = b"a key of more than sixteen bytes, in three chunks";
        const SHORT: u64 = hash_as_built(7, b"seven b");
        const LONG: u64 = hash_as_built(7, KEY);
        assert_eq!(SHORT, hash_as_looked_up(7, b"seven b"));
        assert_eq!(LONG, hash_as_looked_up(7, KEY));
    }
}
