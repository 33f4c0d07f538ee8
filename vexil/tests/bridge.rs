//! Tokens sent through the core and back come out as they went in: kinds,
//! text, spacing, delimiters and spans. `__bridge_round_trip!` does the
//! comparison inside the compiler, rebuilding every token from its record,
//! and expands to `true`, or fails to compile naming the first difference.
//! `__bridge_echo!` expands to what the core sends back, as a derive's
//! output is decoded.

use vexil_macros::__bridge_echo as echo;
use vexil_macros::__bridge_round_trip as round_trip;

// An `$e:expr` fragment reaches a proc macro wrapped in an invisible group.
macro_rules! through_fragment {
    ($e:expr) => {
        round_trip!(before $e after)
    };
}

#[test]
fn every_token_kind_survives_the_round_trip() {
    let same = round_trip! {
        // Identifiers, keywords, raw identifiers, lifetimes; `gen` is a
        // keyword only from edition 2024.
        plain _under r#type r#match fn Self gen 'a 'static café
        // Punctuation, joint and alone.
        :: -> => ... ..= <<= # $ ? @ ~ ! & | ^ % ; , . + - * / < > =
        // Strings.
        "plain" "esc\"aped\n\u{1F600}" r"raw" r##"hashes "# inside"## b"bytes\x00"
        br#"raw bytes"# c"c string" cr"raw c"
        // Characters and bytes.
        'c' '\'' '\u{E9}' b'b' b'\\'
        // Numbers, with and without suffixes.
        0 1u8 2_000i64 0xffusize 0o17 0b1010u128 1.5f32 2e10 3.0f64 1e-3
        // Doc comments, which reach a macro as `#[doc = r"..."]`.
        /// A line with "quotes"#.
        /** A block
        over lines. */
        // Groups, nested and empty.
        (paren [bracket {brace ()}]) [] {}
    };
    assert!(same);
}

#[test]
fn invisible_group_survives_the_round_trip() {
    let same = through_fragment!(1 + f(x, 'y'));
    assert!(same);
}

fn seven() -> u8 {
    7
}

// `$crate` is an identifier no macro can make: only the compiler's own
// token will do.
macro_rules! crate_path {
    (round_trip) => {
        round_trip!($crate::seven)
    };
    (echo) => {
        echo!($crate::seven())
    };
}

// An expression fragment keeps its precedence only as the compiler's own
// invisible group: one rebuilt from its tokens is read as if it were not
// there, and `2 * 1 + 2` would be 4.
macro_rules! double {
    ($e:expr) => {
        echo!({ 2 * $e })
    };
}

#[test]
fn tokens_only_the_compiler_makes_come_back_as_given() {
    let same = crate_path!(round_trip);
    assert!(same);
    assert_eq!(crate_path!(echo), 7);
    assert_eq!(double!(1 + 2), 6);
}
