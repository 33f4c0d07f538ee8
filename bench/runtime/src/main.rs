//! Run-time benchmarks of the code that vexil's derives generate, each next
//! to the hand-written code with the same behaviour:
//!
//! - `from_str` on enums of 10, 100 and 1,000 variants: hits (every name
//!   once, shuffled) and misses (each name with its last letter changed, so
//!   that it shares the length and all but one byte with a key), through the
//!   derive's `match`, through its `use_phf` map, through a `match` written
//!   by hand and through a `std::collections::HashMap`;
//! - case-insensitive parsing (`ascii_case_insensitive`, with and without
//!   `use_phf`) of names in lower, upper and alternating case, against a
//!   chain of `eq_ignore_ascii_case` written by hand;
//! - `Display` through `write!` into one reused `String`, and `to_string`.
//!
//! Every case of a group runs in turn, in rounds (interleaved, the order
//! rotating from round to round, so that a drift of the machine hits them
//! all alike); a round times one batch of each, many passes over its inputs.
//! Each figure is the median over the rounds, with the spread between the
//! quartiles, and the ratio of medians to the group's first, hand-written,
//! case.
//!
//! Run (pinned to two cores):
//! `taskset -c 0,1 cargo run --release --manifest-path bench/runtime/Cargo.toml [FILTER...]`
//! where a FILTER keeps the groups whose title contains it. The environment
//! variables `ROUNDS` (default 21) and `BATCH_MS` (default 2) set the number
//! of rounds and the length of a batch.

use std::collections::{HashMap, HashSet};
use std::fmt::Write as _;
use std::hint::black_box;
use std::str::FromStr;
use std::time::{Duration, Instant};

include!(concat!(env!("OUT_DIR"), "/enums.rs"));

/// One contender of a group: a pass over its inputs, returning a count that
/// tells whether it answered right.
struct Case<'a> {
    label: &'static str,
    pass: Box<dyn FnMut() -> usize + 'a>,
}

fn case<'a>(label: &'static str, pass: impl FnMut() -> usize + 'a) -> Case<'a> {
    Case {
        label,
        pass: Box::new(pass),
    }
}

struct Config {
    rounds: usize,
    batch: Duration,
    filters: Vec<String>,
}

impl Config {
    fn from_env() -> Self {
        let number = |name: &str, default: u64| {
            std::env::var(name)
                .ok()
                .and_then(|v| v.parse().ok())
                .unwrap_or(default)
        };
        Config {
            rounds: number("ROUNDS", 21).max(1) as usize,
            batch: Duration::from_millis(number("BATCH_MS", 2)),
            filters: std::env::args().skip(1).collect(),
        }
    }

    fn wants(&self, title: &str) -> bool {
        self.filters.is_empty() || self.filters.iter().any(|f| title.contains(f.as_str()))
    }
}

/// Times the cases of one group and prints a line per case. `ops` is the
/// number of operations in one pass, `expected` the count every pass must
/// return.
fn group(config: &Config, title: &str, ops: usize, expected: usize, mut cases: Vec<Case>) {
    if !config.wants(title) {
        return;
    }
    println!("{title}");
    // Check every answer, and size the batches: as many passes as fill the
    // batch time, judged from one timed pass after a warm-up.
    let mut passes = Vec::new();
    for c in &mut cases {
        assert_eq!((c.pass)(), expected, "{title}: {} answers wrong", c.label);
        let start = Instant::now();
        let mut n = 0u32;
        while start.elapsed() < config.batch / 4 || n == 0 {
            black_box((c.pass)());
            n += 1;
        }
        let per_pass = start.elapsed() / n;
        passes.push((config.batch.as_nanos() / per_pass.as_nanos().max(1)).max(1) as usize);
    }

    let mut samples: Vec<Vec<f64>> = vec![Vec::with_capacity(config.rounds); cases.len()];
    for round in 0..config.rounds {
        for k in 0..cases.len() {
            let i = (k + round) % cases.len();
            let pass = &mut cases[i].pass;
            let start = Instant::now();
            for _ in 0..passes[i] {
                black_box(pass());
            }
            let ns = start.elapsed().as_nanos() as f64;
            samples[i].push(ns / (passes[i] * ops) as f64);
        }
    }

    let mut base = None;
    for (c, s) in cases.iter().zip(&mut samples) {
        s.sort_by(f64::total_cmp);
        let median = s[s.len() / 2];
        let spread = (s[s.len() * 3 / 4] - s[s.len() / 4]) / median * 100.0;
        let base = *base.get_or_insert(median);
        println!(
            "  {:<34} {:>9.2} ns/op  {:>6.2}x  (quartiles {:>4.1}% apart)",
            c.label,
            median,
            median / base,
            spread
        );
    }
    println!();
}

/// A fixed shuffle, so each run sees the same order.
fn shuffle<T>(items: &mut [T], mut seed: u64) {
    for i in (1..items.len()).rev() {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        items.swap(i, (seed % (i as u64 + 1)) as usize);
    }
}

/// The names shuffled; each with its last letter changed (into no other
/// name); and each in lower, upper or alternating case, by turns.
fn inputs(names: &[&str]) -> (Vec<String>, Vec<String>, Vec<String>) {
    let known: HashSet<&str> = names.iter().copied().collect();
    let mut hits: Vec<String> = names.iter().map(|n| n.to_string()).collect();
    shuffle(&mut hits, 0x2545_F491_4F6C_DD1D);
    let misses = hits
        .iter()
        .map(|name| {
            let stem = &name[..name.len() - 1];
            ('a'..='z')
                .map(|c| format!("{stem}{c}"))
                .find(|m| m != name && !known.contains(m.as_str()))
                .unwrap()
        })
        .collect();
    let cased = hits
        .iter()
        .enumerate()
        .map(|(i, name)| match i % 3 {
            0 => name.to_ascii_lowercase(),
            1 => name.to_ascii_uppercase(),
            _ => name
                .chars()
                .enumerate()
                .map(|(k, c)| {
                    if k % 2 == 0 {
                        c.to_ascii_lowercase()
                    } else {
                        c.to_ascii_uppercase()
                    }
                })
                .collect(),
        })
        .collect();
    (hits, misses, cased)
}

/// How many of `inputs` `parse` accepts.
fn count(inputs: &[String], parse: impl Fn(&str) -> bool) -> usize {
    inputs.iter().filter(|s| parse(black_box(s))).count()
}

macro_rules! bench_size {
    ($config:expr, $m:ident) => {{
        use $m::*;
        let config: &Config = $config;
        let n = NAMES.len();
        let (hits, misses, cased) = inputs(&NAMES);
        let map: HashMap<&str, Hand> = NAMES.iter().copied().zip(HAND_ALL).collect();

        for (what, inputs, expected) in [("hits", &hits, n), ("misses", &misses, 0)] {
            group(
                config,
                &format!("from_str, {n} variants, {what}"),
                n,
                expected,
                vec![
                    case("hand-written match", || {
                        count(inputs, |s| Hand::from_str(s).is_ok())
                    }),
                    case("derive(EnumString)", || {
                        count(inputs, |s| Derived::from_str(s).is_ok())
                    }),
                    case("derive(EnumString), use_phf", || {
                        count(inputs, |s| DerivedPhf::from_str(s).is_ok())
                    }),
                    case("HashMap (SipHash)", || {
                        count(inputs, |s| map.get(s).is_some())
                    }),
                ],
            );
        }

        group(
            config,
            &format!("from_str ignoring ASCII case, {n} variants, lower/UPPER/aLtErNaTe hits"),
            n,
            n,
            vec![
                case("hand-written eq_ignore_ascii_case", || {
                    count(&cased, |s| Hand::from_str_ignore_case(s).is_ok())
                }),
                case("derive, ascii_case_insensitive", || {
                    count(&cased, |s| DerivedCi::from_str(s).is_ok())
                }),
                case("derive, ... and use_phf", || {
                    count(&cased, |s| DerivedCiPhf::from_str(s).is_ok())
                }),
            ],
        );

        let mut buf = String::new();
        let mut buf2 = String::new();
        group(
            config,
            &format!("Display via write! into a reused String, {n} variants"),
            n,
            NAMES.iter().map(|s| s.len()).sum(),
            vec![
                case("hand-written (f.pad)", || {
                    let mut total = 0;
                    for v in &HAND_ALL {
                        buf.clear();
                        write!(buf, "{}", black_box(v)).unwrap();
                        total += buf.len();
                    }
                    total
                }),
                case("derive(Display)", || {
                    let mut total = 0;
                    for v in &DERIVED_ALL {
                        buf2.clear();
                        write!(buf2, "{}", black_box(v)).unwrap();
                        total += buf2.len();
                    }
                    total
                }),
            ],
        );

        let fields_len: usize = NAMES.iter().map(|s| s.len()).sum::<usize>()
            + (0..n).map(|i| i.to_string().len() + 1).sum::<usize>();
        let mut buf3 = String::new();
        let mut buf4 = String::new();
        group(
            config,
            &format!("Display of a variant with a field, {{n}} in its text, {n} variants"),
            n,
            fields_len,
            vec![
                case("hand-written (write!)", || {
                    let mut total = 0;
                    for v in &HANDFIELDS_ALL {
                        buf3.clear();
                        write!(buf3, "{}", black_box(v)).unwrap();
                        total += buf3.len();
                    }
                    total
                }),
                case("derive(Display)", || {
                    let mut total = 0;
                    for v in &DERIVEDFIELDS_ALL {
                        buf4.clear();
                        write!(buf4, "{}", black_box(v)).unwrap();
                        total += buf4.len();
                    }
                    total
                }),
            ],
        );
        group(
            config,
            &format!("Display of a variant with a field, padded ({{:>40}}), {n} variants"),
            n,
            40 * n,
            vec![
                case("hand-written (f.pad of a format!)", || {
                    let mut total = 0;
                    for v in &HANDFIELDS_ALL {
                        buf3.clear();
                        write!(buf3, "{:>40}", black_box(v)).unwrap();
                        total += buf3.len();
                    }
                    total
                }),
                case("derive(Display)", || {
                    let mut total = 0;
                    for v in &DERIVEDFIELDS_ALL {
                        buf4.clear();
                        write!(buf4, "{:>40}", black_box(v)).unwrap();
                        total += buf4.len();
                    }
                    total
                }),
            ],
        );

        // The strings go through `black_box` too, or the compiler may drop
        // an allocation whose only use is its length.
        let length = |s: String| black_box(s).len();
        group(
            config,
            &format!("to_string, {n} variants"),
            n,
            NAMES.iter().map(|s| s.len()).sum(),
            vec![
                case("hand-written ToString (String::from)", || {
                    HANDTOSTRING_ALL
                        .iter()
                        .map(|v| length(black_box(v).to_string()))
                        .sum()
                }),
                case("derive(ToString)", || {
                    DERIVEDTOSTRING_ALL
                        .iter()
                        .map(|v| length(black_box(v).to_string()))
                        .sum()
                }),
                case("hand-written Display, to_string", || {
                    HAND_ALL
                        .iter()
                        .map(|v| length(black_box(v).to_string()))
                        .sum()
                }),
                case("derive(Display), to_string", || {
                    DERIVED_ALL
                        .iter()
                        .map(|v| length(black_box(v).to_string()))
                        .sum()
                }),
            ],
        );
    }};
}

fn main() {
    let config = Config::from_env();
    println!(
        "median of {} interleaved rounds of {} ms batches; ratio to the first line of each group\n",
        config.rounds,
        config.batch.as_millis()
    );
    bench_size!(&config, v10);
    bench_size!(&config, v60);
    bench_size!(&config, v100);
    bench_size!(&config, v170);
    bench_size!(&config, v300);
    bench_size!(&config, v1000);
}
