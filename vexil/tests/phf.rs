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

// Keys of every length up to 40 and keys that differ from one another in a
// single byte, through every way the hash reads a key (1 to 3 bytes, 4 to 7,
// 8 to 16, chunks of 16 and an overlapping last 16), the long ones at the
// edges of the chunks. A hash that ignored a byte would make two of them
// collide under every seed, and the map would not compile.
static BYTES: Map<&'static str, u8> = phf::phf_map! {
    "" => 0, "a" => 1, "aa" => 2, "aaa" => 3, "aaaa" => 4, "aaaaa" => 5, "aaaaaa" => 6,
    "aaaaaaa" => 7, "aaaaaaaa" => 8, "aaaaaaaaa" => 9, "aaaaaaaaaa" => 10, "aaaaaaaaaaa" => 11,
    "aaaaaaaaaaaa" => 12, "aaaaaaaaaaaaa" => 13, "aaaaaaaaaaaaaa" => 14, "aaaaaaaaaaaaaaa" => 15,
    "aaaaaaaaaaaaaaaa" => 16, "aaaaaaaaaaaaaaaaa" => 17, "aaaaaaaaaaaaaaaaaa" => 18,
    "aaaaaaaaaaaaaaaaaaa" => 19, "aaaaaaaaaaaaaaaaaaaa" => 20, "aaaaaaaaaaaaaaaaaaaaa" => 21,
    "aaaaaaaaaaaaaaaaaaaaaa" => 22, "aaaaaaaaaaaaaaaaaaaaaaa" => 23,
    "aaaaaaaaaaaaaaaaaaaaaaaa" => 24, "aaaaaaaaaaaaaaaaaaaaaaaaa" => 25,
    "aaaaaaaaaaaaaaaaaaaaaaaaaa" => 26, "aaaaaaaaaaaaaaaaaaaaaaaaaaa" => 27,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 28, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 29,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 30, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 31,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 32, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 33,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 34, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 35,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 36, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 37,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 38,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 39,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 40, "baa" => 50, "aba" => 51, "aab" => 52,
    "baaaaa" => 60, "abaaaa" => 61, "aabaaa" => 62, "aaabaa" => 63, "aaaaba" => 64,
    "aaaaab" => 65, "baaaaaaaaaaa" => 70, "abaaaaaaaaaa" => 71, "aabaaaaaaaaa" => 72,
    "aaabaaaaaaaa" => 73, "aaaabaaaaaaa" => 74, "aaaaabaaaaaa" => 75, "aaaaaabaaaaa" => 76,
    "aaaaaaabaaaa" => 77, "aaaaaaaabaaa" => 78, "aaaaaaaaabaa" => 79, "aaaaaaaaaaba" => 80,
    "aaaaaaaaaaab" => 81, "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 90,
    "aaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 97,
    "aaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" => 98,
    "aaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaa" => 105,
    "aaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaa" => 106,
    "aaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaa" => 113,
    "aaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaa" => 114,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaa" => 121,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaa" => 122,
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab" => 129,
};

#[test]
fn every_byte_and_the_length_tell_keys_apart() {
    let mut present: Vec<(String, u8)> = (0..=40).map(|len| ("a".repeat(len), len as u8)).collect();
    let twelve: Vec<usize> = (0..12).collect();
    let long = [0, 7, 8, 15, 16, 23, 24, 31, 32, 39];
    let groups: [(usize, u8, &[usize]); 4] = [
        (3, 50, &[0, 1, 2]),
        (6, 60, &[0, 1, 2, 3, 4, 5]),
        (12, 70, &twelve),
        (40, 90, &long),
    ];
    for (len, first, at) in groups {
        for &at in at {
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
            &"a".repeat(41),
            "bbb",
            "baaaaaaaaaaab",
            "aaaaaaaaaaa\u{0}",
            &format!("{}ba", "a".repeat(38)),
            &format!("b{}", "a".repeat(40)),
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

/// `phf_map!` of the keys `concat!(prefix, x, separator, y)` for every `x`
/// and `y` given, row after row of `x`, each mapped to `x * width + y`.
macro_rules! cross_map {
    ($prefix:literal, $separator:literal, $width:literal; $($x:literal)*; $ys:tt) => {
        cross_map!(@rows ($prefix, $separator, $width) [] [$($x)*] $ys)
    };
    (@rows $how:tt [$($entries:tt)*] [] $ys:tt) => {
        phf::phf_map! { $($entries)* }
    };
    (
        @rows ($prefix:literal, $separator:literal, $width:literal)
        [$($entries:tt)*] [$x:literal $($xs:literal)*] [$($y:literal)*]
    ) => {
        cross_map!(
            @rows ($prefix, $separator, $width)
            [$($entries)* $(concat!($prefix, $x, $separator, $y) => $x * $width + $y,)*]
            [$($xs)*]
            [$($y)*]
        )
    };
}

static THOUSAND: Map<&'static str, u32> = cross_map!(
    "k", "_", 25;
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

// 50,000 entries, as an enum of some 14,000 variants with
// `ascii_case_insensitive` gives, repeats among them (`v1` `23` and `v12`
// `3` are one key): the compiler must build the map within its limits for
// evaluating a constant.
static LARGE: Map<&'static str, u32> = cross_map!(
    "v", "", 1000;
    0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49;
    [
        0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24
        25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49
        50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74
        75 76 77 78 79 80 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99
        100 101 102 103 104 105 106 107 108 109 110 111 112 113 114 115 116 117 118 119 120 121 122 123 124
        125 126 127 128 129 130 131 132 133 134 135 136 137 138 139 140 141 142 143 144 145 146 147 148 149
        150 151 152 153 154 155 156 157 158 159 160 161 162 163 164 165 166 167 168 169 170 171 172 173 174
        175 176 177 178 179 180 181 182 183 184 185 186 187 188 189 190 191 192 193 194 195 196 197 198 199
        200 201 202 203 204 205 206 207 208 209 210 211 212 213 214 215 216 217 218 219 220 221 222 223 224
        225 226 227 228 229 230 231 232 233 234 235 236 237 238 239 240 241 242 243 244 245 246 247 248 249
        250 251 252 253 254 255 256 257 258 259 260 261 262 263 264 265 266 267 268 269 270 271 272 273 274
        275 276 277 278 279 280 281 282 283 284 285 286 287 288 289 290 291 292 293 294 295 296 297 298 299
        300 301 302 303 304 305 306 307 308 309 310 311 312 313 314 315 316 317 318 319 320 321 322 323 324
        325 326 327 328 329 330 331 332 333 334 335 336 337 338 339 340 341 342 343 344 345 346 347 348 349
        350 351 352 353 354 355 356 357 358 359 360 361 362 363 364 365 366 367 368 369 370 371 372 373 374
        375 376 377 378 379 380 381 382 383 384 385 386 387 388 389 390 391 392 393 394 395 396 397 398 399
        400 401 402 403 404 405 406 407 408 409 410 411 412 413 414 415 416 417 418 419 420 421 422 423 424
        425 426 427 428 429 430 431 432 433 434 435 436 437 438 439 440 441 442 443 444 445 446 447 448 449
        450 451 452 453 454 455 456 457 458 459 460 461 462 463 464 465 466 467 468 469 470 471 472 473 474
        475 476 477 478 479 480 481 482 483 484 485 486 487 488 489 490 491 492 493 494 495 496 497 498 499
        500 501 502 503 504 505 506 507 508 509 510 511 512 513 514 515 516 517 518 519 520 521 522 523 524
        525 526 527 528 529 530 531 532 533 534 535 536 537 538 539 540 541 542 543 544 545 546 547 548 549
        550 551 552 553 554 555 556 557 558 559 560 561 562 563 564 565 566 567 568 569 570 571 572 573 574
        575 576 577 578 579 580 581 582 583 584 585 586 587 588 589 590 591 592 593 594 595 596 597 598 599
        600 601 602 603 604 605 606 607 608 609 610 611 612 613 614 615 616 617 618 619 620 621 622 623 624
        625 626 627 628 629 630 631 632 633 634 635 636 637 638 639 640 641 642 643 644 645 646 647 648 649
        650 651 652 653 654 655 656 657 658 659 660 661 662 663 664 665 666 667 668 669 670 671 672 673 674
        675 676 677 678 679 680 681 682 683 684 685 686 687 688 689 690 691 692 693 694 695 696 697 698 699
        700 701 702 703 704 705 706 707 708 709 710 711 712 713 714 715 716 717 718 719 720 721 722 723 724
        725 726 727 728 729 730 731 732 733 734 735 736 737 738 739 740 741 742 743 744 745 746 747 748 749
        750 751 752 753 754 755 756 757 758 759 760 761 762 763 764 765 766 767 768 769 770 771 772 773 774
        775 776 777 778 779 780 781 782 783 784 785 786 787 788 789 790 791 792 793 794 795 796 797 798 799
        800 801 802 803 804 805 806 807 808 809 810 811 812 813 814 815 816 817 818 819 820 821 822 823 824
        825 826 827 828 829 830 831 832 833 834 835 836 837 838 839 840 841 842 843 844 845 846 847 848 849
        850 851 852 853 854 855 856 857 858 859 860 861 862 863 864 865 866 867 868 869 870 871 872 873 874
        875 876 877 878 879 880 881 882 883 884 885 886 887 888 889 890 891 892 893 894 895 896 897 898 899
        900 901 902 903 904 905 906 907 908 909 910 911 912 913 914 915 916 917 918 919 920 921 922 923 924
        925 926 927 928 929 930 931 932 933 934 935 936 937 938 939 940 941 942 943 944 945 946 947 948 949
        950 951 952 953 954 955 956 957 958 959 960 961 962 963 964 965 966 967 968 969 970 971 972 973 974
        975 976 977 978 979 980 981 982 983 984 985 986 987 988 989 990 991 992 993 994 995 996 997 998 999
    ]
);

#[test]
fn fifty_thousand_entries_with_repeats_build_and_are_all_found() {
    let mut first: HashMap<String, u32> = HashMap::new();
    for x in 0..50 {
        for y in 0..1000 {
            first.entry(format!("v{x}{y}")).or_insert(x * 1000 + y);
        }
    }
    assert_eq!(first.len(), 46_400);
    let present: Vec<(&str, u32)> = first.iter().map(|(k, v)| (k.as_str(), *v)).collect();
    let absent: Vec<&str> = ["", "v", "V10", "v10 ", "v500", "v50000", "v0999x", "w123"]
        .into_iter()
        .filter(|key| !first.contains_key(*key))
        .collect();
    assert_eq!(absent.len(), 8);
    check(&LARGE, &present, &absent);
}

#[test]
fn maps_that_need_another_seed_still_work() {
    // Two keys of one bucket share a slot under every displacement when
    // their hashes agree in the low bits, which happens for about one pair
    // of keys in four; these pairs do under the first seed, unlike the pair
    // of `BASE`. Should the hash change, pick pairs that do again.
    static BASE: Map<&'static str, u8> = phf::phf_map! { "red" => 0, "green" => 1 };
    static PAIRS: [Map<&'static str, u8>; 3] = [
        phf::phf_map! { "north" => 0, "white" => 1 },
        phf::phf_map! { "south" => 0, "west" => 1 },
        phf::phf_map! { "east" => 0, "green" => 1 },
    ];
    for map in &PAIRS {
        assert_ne!(map.seed, BASE.seed);
        let mut keys: Vec<(&str, u8)> = map.entries().map(|(k, v)| (*k, *v)).collect();
        keys.sort_by_key(|&(_, v)| v);
        assert_eq!(keys.len(), 2);
        let others: Vec<&str> = PAIRS
            .iter()
            .filter(|other| !std::ptr::eq(*other, map))
            .flat_map(|other| other.entries().map(|(k, _)| *k))
            .filter(|k| !keys.iter().any(|(key, _)| key == k))
            .collect();
        check(map, &keys, &others);
    }
    check(&BASE, &[("red", 0), ("green", 1)], &["north", "Red"]);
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
