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
//! A key is read as two words that between them hold all its bytes (a key
//! longer than 16 bytes: its last 16), and hashed once, with the map's seed,
//! into 64 bits. The high bits pick one of the map's buckets, a power of two
//! of them, so that picking one is a shift; each bucket stores a displacement
//! `d`, chosen when the map is built, that sends every key of the bucket to
//! its own slot `(hash ^ d) mod slots`, the slot count being a power of two
//! too. A slot holds its key's words and length and the key's index into the
//! keys and values. So a lookup is one hash, three table reads (displacement,
//! slot, value) and a comparison of two words and a length, whatever the size
//! of the map; only a key longer than 16 bytes is also compared whole.
//!
//! The values stay in the order of the keys, in an array literal that
//! [`phf_map!`] writes straight into the map: there they get their type from
//! the map's and live as long as it does. Moving them into the slots would
//! take passing them to a `const fn`, where their type is only inferred
//! after them (which makes the compiler quadratic on values with arithmetic)
//! and where a value with a destructor could not be kept.
//!
//! # Building
//!
//! [`phf_map!`] expands to a constant expression whose tables come from
//! [`build`], a `const fn`: keys are grouped by bucket, buckets are placed
//! largest first, and each tries displacements in order until its keys all
//! land on free slots. A repeated key is dropped when it meets its first
//! occurrence. XOR keeps apart any two keys whose low hash bits differ, but
//! no displacement parts two keys of one bucket whose low bits agree. That
//! befalls as many as two seeds in five, so the pass that hashes the keys
//! catches such a pair and gives the seed up before any probing, and the
//! next seed is tried. A seed is also given up when a probing budget linear
//! in the number of keys runs out. The table has at least 1.5 slots per key
//! and a bucket per two keys, which keeps probing short: a map of 50,000
//! entries takes about a seventh of the steps the compiler allows one
//! constant (a fifth when a seed or two is given up), and about 200,000
//! entries still fit in them (a key longer than 16 bytes costs one more step
//! per 16 bytes and seed).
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
            keys: __VEXIL_PHF_KEYS,
            values: &[$($value),*],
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
/// `keys`, with `values` in the same order.
pub struct Map<K: 'static, V: 'static> {
    /// The seed every key was hashed with.
    #[doc(hidden)]
    pub seed: u64,
    /// Number of distinct keys.
    #[doc(hidden)]
    pub len: usize,
    /// One displacement per bucket.
    #[doc(hidden)]
    pub displacements: &'static [u32],
    /// A power-of-two table of keys' words, lengths and indices.
    #[doc(hidden)]
    pub slots: &'static [Slot],
    /// Every key as written, repeated ones included.
    #[doc(hidden)]
    pub keys: &'static [K],
    /// The value of each key in `keys`.
    #[doc(hidden)]
    pub values: &'static [V],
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
            keys: self.keys,
            values: self.values,
            remaining: self.len,
        }
    }
}

impl<V> Map<&'static str, V> {
    /// The value of `key`, if the map has it.
    #[inline]
    pub fn get(&self, key: &str) -> Option<&V> {
        let bytes = key.as_bytes();
        let len = bytes.len();
        let (hash, (a, b)) = if len <= 16 {
            let words = short_words(bytes);
            (finish(self.seed, self.seed ^ K0, words, len), words)
        } else {
            long_hash(self.seed, bytes)
        };
        let displacement = self.displacements[bucket(hash, self.displacements.len())];
        let at = slot(hash, displacement, self.slots.len());
        let slot = &self.slots[at];
        // A free slot has a length no key of up to 16 bytes has. A longer
        // input whose length only agrees in its low 32 bits is told apart
        // below, with everything else that its last 16 bytes do not settle.
        if slot.a != a || slot.b != b || slot.len != len as u32 {
            return None;
        }
        let index = slot.index as usize;
        if len > 16 && self.keys.get(index)?.as_bytes() != bytes {
            return None;
        }
        self.values.get(index)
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

/// One slot of a [`Map`]: the words and the length of its key, as `get`
/// compares them, and the key's index into the keys and values, or
/// [`EMPTY`].
#[derive(Clone, Copy)]
pub struct Slot {
    a: u64,
    b: u64,
    len: u32,
    index: u32,
}

/// A slot that holds no key: no key of up to 16 bytes has its length.
const FREE: Slot = Slot {
    a: 0,
    b: 0,
    len: u32::MAX,
    index: EMPTY,
};

/// The iterator of [`Map::entries`].
pub struct Entries<'a, K, V> {
    slots: core::slice::Iter<'a, Slot>,
    keys: &'a [K],
    values: &'a [V],
    remaining: usize,
}

impl<'a, K, V> Iterator for Entries<'a, K, V> {
    type Item = (&'a K, &'a V);

    fn next(&mut self) -> Option<Self::Item> {
        for slot in self.slots.by_ref() {
            let index = slot.index as usize;
            if let (Some(key), Some(value)) = (self.keys.get(index), self.values.get(index)) {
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
            keys: self.keys,
            values: self.values,
            remaining: self.remaining,
        }
    }
}

/// The index of a free slot.
pub const EMPTY: u32 = u32::MAX;

/// How many seeds [`build`] tries before it gives up.
const SEEDS: u64 = 32;

/// The number of slots of a map of `keys` keys: a power of two with at least
/// 1.5 slots per key, and at least one slot.
pub const fn slot_count(keys: usize) -> usize {
    (keys + keys / 2 + 1).next_power_of_two()
}

/// The number of buckets of a map of `keys` keys: a power of two, so that
/// picking one is a shift, with at most two keys per bucket on average, and
/// at least one bucket.
pub const fn bucket_count(keys: usize) -> usize {
    keys.div_ceil(2).next_power_of_two()
}

/// A key's words and length, the same under every seed.
#[derive(Clone, Copy)]
struct Key {
    a: u64,
    b: u64,
    len: u32,
}

/// The hash tables of a map with `M` slots and `B` buckets, as [`build`]
/// returns them.
#[derive(Clone, Copy)]
pub struct Tables<const M: usize, const B: usize> {
    /// The seed that every key was hashed with.
    pub seed: u64,
    /// The number of distinct keys.
    pub len: usize,
    /// One displacement per bucket.
    pub displacements: [u32; B],
    /// The slots, those of no key with the index [`EMPTY`].
    pub slots: [Slot; M],
}

// While the compiler evaluates a constant, it counts every function call and
// every turn of a loop against a fixed budget (past it, the build fails with
// "constant evaluation is taking a long time"); statements between them cost
// nothing against it. So the building code calls no function per key that it
// can avoid: what it shares with `get` is written as macros.

/// The bucket, out of `$buckets`, of a key with hash `$hash`: the high half
/// of the hash scaled to the bucket count, a shift for a power of two.
macro_rules! bucket_of {
    ($hash:expr, $buckets:expr) => {
        ((($hash >> 32) * $buckets as u64) >> 32) as usize
    };
}

/// The slot, out of `$slots` (a power of two, at most 2^31), of a key with
/// hash `$hash` in a bucket with displacement `$d`.
macro_rules! slot_of {
    ($hash:expr, $d:expr, $slots:expr) => {
        (($hash ^ $d as u64) & ($slots as u64 - 1)) as usize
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

/// The bytes, first to last, as one little-endian integer of type `$t`,
/// written with shifts: a call (`from_le_bytes`) would cost the evaluator a
/// step per word.
macro_rules! word {
    ($t:ty; $($b:ident),+) => {{
        let mut word: $t = 0;
        let mut shift = 0;
        $(
            word |= ($b as $t) << shift;
            shift += 8;
        )+
        let _ = shift;
        word
    }};
}

/// The two words of the `$len` bytes `$bytes`, written for the compiler's
/// evaluator; `get` computes the same with word loads (`short_words`,
/// `long_hash`).
///
/// A key of up to 16 bytes is read as two words `a` and `b` that between
/// them hold every byte: two overlapping words of eight, or of four, or
/// (`a` alone) the first, middle and last byte. With the length they tell
/// the key from any other. A longer key gives the words of its last sixteen
/// bytes.
macro_rules! words {
    ($bytes:expr, $len:expr) => {{
        let (bytes, len): (&[u8], usize) = ($bytes, $len);
        if len > 16 {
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
        }
    }};
}

/// The 64-bit hash under `$seed` of the `$len` bytes `$bytes` whose words
/// (`words!`) are `$a` and `$b`, written for the compiler's evaluator.
///
/// A key longer than 16 bytes is first folded sixteen bytes at a time into
/// the state, all but its last sixteen, which make the words. The hash is
/// then `fold(a ^ state, (b ^ K1) + len * (seed | 1))`, the state starting at
/// `seed ^ K0`: the length enters multiplied by the seed, so that keys of
/// different lengths that give the same words still hash apart under all but
/// a few seeds (added alone, it would cancel against a small difference in
/// `b`).
macro_rules! hash {
    ($seed:expr, $bytes:expr, $len:expr, $a:expr, $b:expr) => {{
        let (seed, bytes, len, a, b): (u64, &[u8], usize, u64, u64) = ($seed, $bytes, $len, $a, $b);
        let mut state = seed ^ K0;
        if len > 16 {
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
        }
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
    // Slot indices and displacements are `u32`, and `slot_of!` needs
    // `M <= 2^31`.
    if M > 1 << 31 {
        panic!("vexil: too many keys for one phf map");
    }
    // SAFETY: `str` has the layout of `[u8]`, so `&str` has the layout of
    // `&[u8]` (which is how `str::as_bytes` is written); this saves a call of
    // `as_bytes` per key and seed.
    let bytes: &[&[u8]] = unsafe { core::mem::transmute(keys) };
    let mut attempt = 0;
    while attempt < SEEDS {
        let seed = seed(attempt);
        if let Some(placed) = try_seed::<M, B>(bytes, seed) {
            return Tables {
                seed,
                len: placed.len,
                displacements: placed.displacements,
                slots: placed.slots,
            };
        }
        attempt += 1;
    }
    panic!("vexil: found no perfect hash for the keys of this phf map with any seed")
}

/// The seed of the attempt numbered `attempt`, from 0: any odd multiplier
/// spreads the attempt numbers over the seed space.
const fn seed(attempt: u64) -> u64 {
    ((attempt + 1) as u128 * 0x9E37_79B9_7F4A_7C15) as u64
}

/// Whether keys `i` and `j`, of equal words and length, are the same key:
/// the words hold every byte of a key of up to 16 bytes.
macro_rules! same_key {
    ($bytes:expr, $words:expr, $i:expr, $j:expr) => {{
        let (x, y) = ($words[$i], $words[$j]);
        x.a == y.a
            && x.b == y.b
            && x.len == y.len
            && (x.len <= 16 || bytes_eq($bytes[$i], $bytes[$j]))
    }};
}

/// What one seed gives: the fields of [`Tables`] that depend on it.
struct Placed<const M: usize, const B: usize> {
    len: usize,
    displacements: [u32; B],
    slots: [Slot; M],
}

/// One attempt of [`build`]: `None` when `seed` cannot separate the keys, or
/// needs too many probes to do so.
///
/// Lists are arrays of links, each 1 + the index it points to or 0 for none,
/// so that the arrays start out as zeros without a loop.
const fn try_seed<const M: usize, const B: usize>(
    bytes: &[&[u8]],
    seed: u64,
) -> Option<Placed<M, B>> {
    let n = bytes.len();
    let mask = M as u64 - 1;

    // Per key: its words and length (the same under every seed, but reading
    // them here costs no turn of a loop of its own), the slot it has before
    // any displacement, its bucket and the next key of that bucket, in input
    // order. Per bucket: its first and last key and its size, and its
    // neighbours in the list of the buckets of that size, which `by_size`
    // heads: placing buckets largest first then visits no empty one.
    // `seen[slot]` is the latest key with that slot before displacement.
    let mut words = [Key { a: 0, b: 0, len: 0 }; M];
    let mut start_slot = [0u32; M];
    let mut bucket = [0u32; M];
    let mut next_key = [0u32; M];
    let mut first_key = [0u32; B];
    let mut last_key = [0u32; B];
    let mut size = [0u32; B];
    let mut next_bucket = [0u32; B];
    let mut previous_bucket = [0u32; B];
    let mut by_size = [0u32; M];
    let mut largest = 0;
    let mut seen = [0u32; M];
    let mut i = 0;
    while i < n {
        let len = bytes[i].len();
        // A slot keeps 32 bits of the length.
        if len > u32::MAX as usize {
            panic!("vexil: a phf key is too long");
        }
        let (a, b) = words!(bytes[i], len);
        words[i] = Key {
            a,
            b,
            len: len as u32,
        };
        let h = hash!(seed, bytes[i], len, a, b);
        let bk = bucket_of!(h, B);
        let s = (h & mask) as usize;
        // No displacement parts two keys of one bucket with one start slot.
        let other = seen[s];
        if other != 0
            && bucket[other as usize - 1] == bk as u32
            && !same_key!(bytes, words, i, other as usize - 1)
        {
            return None;
        }
        seen[s] = i as u32 + 1;
        start_slot[i] = s as u32;
        bucket[i] = bk as u32;
        if first_key[bk] == 0 {
            first_key[bk] = i as u32 + 1;
        } else {
            next_key[last_key[bk] as usize - 1] = i as u32 + 1;
        }
        last_key[bk] = i as u32 + 1;
        // Move the bucket to the list of its new size.
        let old = size[bk] as usize;
        if old > 0 {
            let (before, after) = (previous_bucket[bk], next_bucket[bk]);
            if before == 0 {
                by_size[old] = after;
            } else {
                next_bucket[before as usize - 1] = after;
            }
            if after != 0 {
                previous_bucket[after as usize - 1] = before;
            }
        }
        let new = old + 1;
        size[bk] = new as u32;
        previous_bucket[bk] = 0;
        next_bucket[bk] = by_size[new];
        if by_size[new] != 0 {
            previous_bucket[by_size[new] as usize - 1] = bk as u32 + 1;
        }
        by_size[new] = bk as u32 + 1;
        if new > largest {
            largest = new;
        }
        i += 1;
    }

    let mut slots = [FREE; M];
    let mut displacements = [0u32; B];
    let mut len = 0;
    // `claimed[slot] == probe` marks the slots that the current probe has
    // given to keys of its bucket, `owner[slot]` the key given each one.
    let mut claimed = [0u32; M];
    let mut owner = [0u32; M];
    let mut probe = 0u32;
    // Far above what a seed needs: about two probes per key on average.
    let budget = 16 * n + 1024;

    // The empty buckets keep the displacement 0.
    let mut s = largest;
    while s > 0 {
        let mut link = by_size[s];
        while link != 0 {
            let bk = link as usize - 1;
            // Try the displacements in order until every key of the bucket
            // lands on a free slot of its own.
            let mut d = 0u64;
            'probe: loop {
                probe += 1;
                if probe as usize > budget {
                    return None;
                }
                let mut before = 0u32;
                let mut at_key = first_key[bk];
                while at_key != 0 {
                    let key = at_key as usize - 1;
                    let at = (start_slot[key] as u64 ^ d) as usize;
                    if claimed[at] == probe {
                        // XOR keeps keys of different start slots apart, so
                        // this one has the other's: the same key again, later
                        // in the input (the bucket is in input order), unless
                        // the first pass missed a pair, which a third key
                        // with that start slot in between can hide.
                        let other = owner[at] as usize;
                        if !same_key!(bytes, words, other, key) {
                            return None;
                        }
                        // Drop it.
                        at_key = next_key[key];
                        if before == 0 {
                            first_key[bk] = at_key;
                        } else {
                            next_key[before as usize - 1] = at_key;
                        }
                        continue;
                    }
                    if slots[at].index != EMPTY {
                        d += 1;
                        if d == M as u64 {
                            return None;
                        }
                        continue 'probe;
                    }
                    claimed[at] = probe;
                    owner[at] = key as u32;
                    before = at_key;
                    at_key = next_key[key];
                }
                break;
            }
            let mut at_key = first_key[bk];
            while at_key != 0 {
                let key = at_key as usize - 1;
                let Key { a, b, len: key_len } = words[key];
                slots[(start_slot[key] as u64 ^ d) as usize] = Slot {
                    a,
                    b,
                    len: key_len,
                    index: key as u32,
                };
                len += 1;
                at_key = next_key[key];
            }
            displacements[bk] = d as u32;
            link = next_bucket[bk];
        }
        s -= 1;
    }

    Some(Placed {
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
const fn slot(hash: u64, d: u32, slots: usize) -> usize {
    slot_of!(hash, d, slots)
}

// Odd constants with well-mixed bits (fractional digits of pi).
const K0: u64 = 0x243F_6A88_85A3_08D3;
const K1: u64 = 0x1319_8A2E_0370_7345;

// The hash as `get` computes it, the same function as `words!` and `hash!`
// but with word loads in place of the byte patterns that the compiler's
// evaluator needs; the tests below hold the two to the same results.

/// The two words of a key of at most 16 bytes: see `words!`.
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

/// The hash of a key of more than 16 bytes, and the words of its last 16.
#[inline]
fn long_hash(seed: u64, bytes: &[u8]) -> (u64, (u64, u64)) {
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
    (finish(seed, state, words, bytes.len()), words)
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
    // The crate is `no_std`; the test harness is not.
    extern crate std;

    use super::*;
    use std::boxed::Box;
    use std::format;
    use std::vec::Vec;

    /// The hash and the words of `bytes`, as the evaluator computes them.
    const fn as_built(seed: u64, bytes: &[u8]) -> (u64, (u64, u64)) {
        let (a, b) = words!(bytes, bytes.len());
        (hash!(seed, bytes, bytes.len(), a, b), (a, b))
    }

    /// The same, as `get` computes them.
    fn as_looked_up(seed: u64, bytes: &[u8]) -> (u64, (u64, u64)) {
        if bytes.len() <= 16 {
            let words = short_words(bytes);
            (finish(seed, seed ^ K0, words, bytes.len()), words)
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
                        as_built(seed, bytes),
                        as_looked_up(seed, bytes),
                        "seed {seed:#x}, bytes {bytes:?}"
                    );
                }
            }
        }
    }

    #[test]
    fn keys_that_no_displacement_parts_make_another_seed() {
        // Three keys: a map of 8 slots in 2 buckets.
        const M: usize = slot_count(3);
        const B: usize = bucket_count(3);
        let place = |key: &str| {
            let (hash, _) = as_looked_up(seed(0), key.as_bytes());
            (bucket_of!(hash, B), hash & (M as u64 - 1))
        };
        // `x` and `y` share a bucket and a start slot under the first seed,
        // which no displacement can part; `z` has that start slot in the
        // other bucket, and `w` neither.
        // `'static`, as the keys of a map are.
        let names: Vec<&'static str> = (1..1000)
            .map(|i| &*Box::leak(format!("key{i}").into_boxed_str()))
            .collect();
        let x = "key0";
        let (bucket, start) = place(x);
        let find = |wanted: &dyn Fn((usize, u64)) -> bool| {
            let mut names = names.iter().copied();
            names
                .find(|&key| wanted(place(key)))
                .expect("a name that fits")
        };
        let y = find(&|p| p == (bucket, start));
        let z = find(&|(b, s)| b != bucket && s == start);
        let w = find(&|(_, s)| s != start);

        // The keys, whether the first seed must be given up, and the value
        // each key has.
        type Case<'a> = (&'a [&'static str], bool, &'a [(&'a str, usize)]);
        let cases: [Case; 3] = [
            // Caught while hashing.
            (&[x, y, w], true, &[(x, 0), (y, 1), (w, 2)]),
            // `z` hides `x` from `y` while hashing; caught while probing.
            (&[x, z, y], true, &[(x, 0), (z, 1), (y, 2)]),
            // The same key twice, `z` between: one key, not a clash.
            (&[x, z, x], false, &[(x, 0), (z, 1)]),
        ];
        for (keys, reseeded, expected) in cases {
            let tables = build::<M, B>(keys);
            assert_eq!(tables.seed != seed(0), reseeded, "keys {keys:?}");
            let tables: &'static Tables<M, B> = Box::leak(Box::new(tables));
            let map = Map {
                seed: tables.seed,
                len: tables.len,
                displacements: &tables.displacements,
                slots: &tables.slots,
                keys: Box::leak(keys.to_vec().into_boxed_slice()),
                values: Box::leak((0..keys.len()).collect::<Vec<usize>>().into_boxed_slice()),
            };
            assert_eq!(map.len(), expected.len(), "keys {keys:?}");
            for &(key, value) in expected {
                assert_eq!(map.get(key), Some(&value), "key {key:?} of {keys:?}");
            }
        }
    }

    #[test]
    fn the_evaluator_hashes_like_the_machine() {
        const KEY: &[u8] = b"a key of more than sixteen bytes, in three chunks";
        const SHORT: (u64, (u64, u64)) = as_built(7, b"seven b");
        const LONG: (u64, (u64, u64)) = as_built(7, KEY);
        assert_eq!(SHORT, as_looked_up(7, b"seven b"));
        assert_eq!(LONG, as_looked_up(7, KEY));
    }
}
