//! The compile-time perfect-hash map that `EnumString` with `use_phf` parses
//! through.

use std::collections::HashMap;
use std::fmt::Debug;

use vexil::_private_phf_reexport_for_macro_if_phf_feature as phf;
use vexil::_private_phf_reexport_for_macro_if_phf_feature::Map;

/// Checks that `map` holds exactly `present` (as `get`, `contains_key`,
/// `len` and `entries` see it) and none of `absent`.
fn check<V: PartialEq + Debug>(map: &Map<&'static str, V>, present: &[(&str, V)], absent: &[&str]) {
    for (key, value) in present {
        assert_eq!(map.get(key), Some(value), "key {key:?}");
        assert!(map.contains_key(key), "key {key:?}");
    }
    for key in absent {
        assert_eq!(map.get(key), None, "absent key {key:?}");
        assert!(!map.contains_key(key), "absent key {key:?}");
    }
    assert_eq!(map.len(), present.len());
    assert_eq!(map.is_empty(), present.is_empty());
    let entries = map.entries();
    assert_eq!(entries.len(), present.len());
    let seen: HashMap<&str, &V> = entries.map(|(k, v)| (*k, v)).collect();
    let expected: HashMap<&str, &V> = present.iter().map(|(k, v)| (*k, v)).collect();
    assert_eq!(seen, expected, "entries");
}

static EMPTY: Map<&'static str, u8> = phf::phf_map! {};

static ONE: Map<&'static str, u8> = phf::phf_map! { "only" => 7 };

// Keys that are prefixes and suffixes of one another.
static NESTED: Map<&'static str, u8> = phf::phf_map! {
    "a" => 1,
    "ab" => 2,
    "abc" => 3,
    "bc" => 4,
    "Red" => 5,
};

#[test]
fn small_maps_find_their_keys_and_nothing_else() {
    check(&EMPTY, &[], &["", "a", "only"]);
    check(
        &ONE,
        &[("only", 7)],
        &["", "onl", "nly", "only!", " only", "ONLY"],
    );
    check(
        &NESTED,
        &[("a", 1), ("ab", 2), ("abc", 3), ("bc", 4), ("Red", 5)],
        &["", "b", "c", "abcd", "xabc", "ba", "red", "Re", "Redd", "A"],
    );
}

#[test]
fn lookup_borrows_any_str() {
    let owned = String::from("abc");
    assert_eq!(NESTED.get(&owned), Some(&3));
    assert_eq!(NESTED.get(&owned[..2]), Some(&2));
    assert_eq!(NESTED.get(&owned[1..]), Some(&4));
}

// Keys of every length up to 17 and keys that differ from one another in a
// single byte at each position, through all three ways the hash reads a key
// (1 to 3 bytes, 4 to 8 bytes, words of 8 with an overlapping last one). A
// hash that ignored a byte would make two of them collide under every seed,
// and the map would not compile.
static BYTES: Map<&'static str, u8> = phf::phf_map! {
    "" => 0, "a" => 1, "aa" => 2, "aaa" => 3, "aaaa" => 4, "aaaaa" => 5,
    "aaaaaa" => 6, "aaaaaaa" => 7, "aaaaaaaa" => 8, "aaaaaaaaa" => 9,
    "aaaaaaaaaa" => 10, "aaaaaaaaaaa" => 11, "aaaaaaaaaaaa" => 12,
    "aaaaaaaaaaaaa" => 13, "aaaaaaaaaaaaaa" => 14, "aaaaaaaaaaaaaaa" => 15,
    "aaaaaaaaaaaaaaaa" => 16, "aaaaaaaaaaaaaaaaa" => 17,
    "baa" => 20, "aba" => 21, "aab" => 22,
    "baaaaa" => 30, "abaaaa" => 31, "aabaaa" => 32, "aaabaa" => 33, "aaaaba" => 34,
    "aaaaab" => 35,
    "baaaaaaaaaaa" => 40, "abaaaaaaaaaa" => 41, "aabaaaaaaaaa" => 42, "aaabaaaaaaaa" => 43,
    "aaaabaaaaaaa" => 44, "aaaaabaaaaaa" => 45, "aaaaaabaaaaa" => 46, "aaaaaaabaaaa" => 47,
    "aaaaaaaabaaa" => 48, "aaaaaaaaabaa" => 49, "aaaaaaaaaaba" => 50, "aaaaaaaaaaab" => 51,
};

#[test]
fn every_byte_and_the_length_tell_keys_apart() {
    let mut present: Vec<(String, u8)> = (0..=17).map(|len| ("a".repeat(len), len as u8)).collect();
    for (len, first) in [(3, 20), (6, 30), (12, 40)] {
        for at in 0..len {
            let mut key = "a".repeat(len);
            key.replace_range(at..=at, "b");
            present.push((key, first + at as u8));
        }
    }
    let present: Vec<(&str, u8)> = present.iter().map(|(k, v)| (k.as_str(), *v)).collect();
    check(
        &BYTES,
        &present,
        &[
            "b",
            "aaaaaaaaaaaaaaaaaa",
            "bbb",
            "baaaaaaaaaaab",
            "aaaaaaaaaaa\u{0}",
        ],
    );
}

#[test]
fn non_ascii_keys_match_whole_code_points_only() {
    static WORDS: Map<&'static str, u8> = phf::phf_map! {
        "café" => 1,
        "naïve" => 2,
        "日本語" => 3,
        "😀" => 4,
        "e\u{301}" => 5,
    };
    check(
        &WORDS,
        &[
            ("café", 1),
            ("naïve", 2),
            ("日本語", 3),
            ("😀", 4),
            ("e\u{301}", 5),
        ],
        // Plain-letter twins, prefixes ending before a multibyte character,
        // other case, another normalisation form.
        &[
            "cafe", "caf", "café ", "CAFÉ", "naive", "日本", "本語", "😁", "é", "e",
        ],
    );
}

#[test]
fn a_repeated_key_keeps_its_first_value() {
    // As `EnumString` writes an ASCII-case-insensitive serialization: the
    // text, its lowercase and its uppercase, even when two of them coincide.
    static REPEATS: Map<&'static str, u8> = phf::phf_map! {
        "Black" => 1, "black" => 1, "BLACK" => 1,
        "red" => 2, "red" => 2, "RED" => 2,
        "x" => 3, "y" => 4, "x" => 5, "y" => 6, "x" => 7,
    };
    check(
        &REPEATS,
        &[
            ("Black", 1),
            ("black", 1),
            ("BLACK", 1),
            ("red", 2),
            ("RED", 2),
            ("x", 3),
            ("y", 4),
        ],
        &["Red", "z"],
    );
}

/// `phf_map!` of the keys `k{x}_{y}` for every `x` and `y` given, each mapped
/// to `x * 25 + y`.
macro_rules! cross_map {
    ($($x:literal)*; $ys:tt) => {
        cross_map!(@rows [] [$($x)*] $ys)
    };
    (@rows [$($entries:tt)*] [] $ys:tt) => {
        phf::phf_map! { $($entries)* }
    };
    (@rows [$($entries:tt)*] [$x:literal $($xs:literal)*] [$($y:literal)*]) => {
        cross_map!(
            @rows
            [$($entries)* $(concat!("k", $x, "_", $y) => $x * 25 + $y,)*]
            [$($xs)*]
            [$($y)*]
        )
    };
}

static THOUSAND: Map<&'static str, u32> = cross_map!(
    0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19
    20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39;
    [0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24]
);

#[test]
fn a_thousand_keys_are_all_found() {
    let present: Vec<(String, u32)> = (0..40)
        .flat_map(|x| (0..25).map(move |y| (format!("k{x}_{y}"), x * 25 + y)))
        .collect();
    let present: Vec<(&str, u32)> = present.iter().map(|(k, v)| (k.as_str(), *v)).collect();
    check(
        &THOUSAND,
        &present,
        &[
            "", "k", "k1", "k1_", "k40_0", "k0_25", "k01_2", "k1_2 ", "K1_2", "k1_2k1_2", "1_2",
        ],
    );
}

#[test]
fn tiny_maps_that_need_another_seed_still_work() {
    // Three keys in four slots often share a slot under every displacement
    // pair for the first seed, so among this many maps some were built with
    // a later one.
    static TRIPLES: [Map<&'static str, u8>; 12] = [
        phf::phf_map! { "a" => 0, "b" => 1, "c" => 2 },
        phf::phf_map! { "d" => 0, "e" => 1, "f" => 2 },
        phf::phf_map! { "g" => 0, "h" => 1, "i" => 2 },
        phf::phf_map! { "j" => 0, "k" => 1, "l" => 2 },
        phf::phf_map! { "m" => 0, "n" => 1, "o" => 2 },
        phf::phf_map! { "p" => 0, "q" => 1, "r" => 2 },
        phf::phf_map! { "s" => 0, "t" => 1, "u" => 2 },
        phf::phf_map! { "v" => 0, "w" => 1, "x" => 2 },
        phf::phf_map! { "one" => 0, "two" => 1, "three" => 2 },
        phf::phf_map! { "On" => 0, "Off" => 1, "Auto" => 2 },
        phf::phf_map! { "GET" => 0, "PUT" => 1, "POST" => 2 },
        phf::phf_map! { "north" => 0, "south" => 1, "east" => 2 },
    ];
    for map in &TRIPLES {
        let mut keys: Vec<(&str, u8)> = map.entries().map(|(k, v)| (*k, *v)).collect();
        keys.sort_by_key(|&(_, v)| v);
        assert_eq!(keys.len(), 3);
        let others: Vec<&str> = TRIPLES
            .iter()
            .filter(|other| !std::ptr::eq(*other, map))
            .flat_map(|other| other.entries().map(|(k, _)| *k))
            .collect();
        check(map, &keys, &others);
    }
    assert!(TRIPLES.iter().any(|map| map.seed != TRIPLES[0].seed));
}

/// Not `Copy`, and owning heap data in some variants, like an enum whose
/// default variant holds a `String`.
#[derive(Clone, Debug, PartialEq)]
enum Shape {
    Circle,
    Named(String),
    Polygon { sides: Vec<u32> },
}

static SHAPES: Map<&'static str, Shape> = phf::phf_map! {
    "circle" => Shape::Circle,
    "Circle" => Shape::Circle,
    "named" => Shape::Named(String::new()),
    "polygon" => Shape::Polygon { sides: Vec::new() },
};

#[test]
fn a_static_holds_values_that_are_not_copy() {
    fn parse(s: &str) -> Option<Shape> {
        SHAPES.get(s).cloned()
    }
    assert_eq!(parse("circle"), Some(Shape::Circle));
    assert_eq!(parse("Circle"), Some(Shape::Circle));
    assert_eq!(parse("named"), Some(Shape::Named(String::new())));
    assert_eq!(parse("polygon"), Some(Shape::Polygon { sides: vec![] }));
    assert_eq!(parse("square"), None);
}

#[test]
fn a_const_map_works_like_a_static_one() {
    const LEVELS: Map<&'static str, i8> = phf::phf_map! { "low" => -1, "mid" => 0, "high" => 1, };
    check(
        &LEVELS,
        &[("low", -1), ("mid", 0), ("high", 1)],
        &["lo", "highs"],
    );
}

#[test]
fn a_map_debug_prints_its_entries() {
    assert_eq!(format!("{ONE:?}"), r#"{"only": 7}"#);
    assert_eq!(format!("{EMPTY:?}"), "{}");
}
