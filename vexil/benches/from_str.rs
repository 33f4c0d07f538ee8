//! `from_str` of `derive(EnumString)` on enums of 10, 100 and 1,000 unit
//! variants: the `match` it generates, the perfect-hash map it generates with
//! `use_phf`, and a `std::collections::HashMap` built once, as a baseline.
//!
//! Inputs are every variant's name once, in a shuffled order, and as many
//! texts that name no variant (a name in lower case, with a letter more or
//! less, with its first letter changed). Each figure is the mean time of one
//! lookup over many passes through its inputs: the names alone, the misses
//! alone, and both shuffled together.
//!
//! Run with `cargo bench -p vexil --bench from_str`.

use std::collections::{HashMap, HashSet};
use std::hint::black_box;
use std::str::FromStr;
use std::time::{Duration, Instant};

use vexil::{EnumString, VariantArray, VariantNames};

include!("../tests/fixtures/variants_10.rs");
include!("../tests/fixtures/variants_100.rs");
include!("../tests/fixtures/variants_1000.rs");

variants_10! { #[derive(Clone, Copy, EnumString, VariantNames, VariantArray)] enum Match10 }
variants_10! { #[derive(Clone, Copy, EnumString)] #[vexil(use_phf)] enum Phf10 }
variants_100! { #[derive(Clone, Copy, EnumString, VariantNames, VariantArray)] enum Match100 }
variants_100! { #[derive(Clone, Copy, EnumString)] #[vexil(use_phf)] enum Phf100 }
variants_1000! { #[derive(Clone, Copy, EnumString, VariantNames, VariantArray)] enum Match1000 }
variants_1000! { #[derive(Clone, Copy, EnumString)] #[vexil(use_phf)] enum Phf1000 }

/// Time spent measuring each figure under `cargo bench`. `cargo test`, which
/// runs this target without `--bench`, makes one pass per figure: enough to
/// check that every lookup answers right.
const BUDGET: Duration = Duration::from_millis(300);
/// Lookups between two readings of the clock.
const BATCH: usize = 100_000;

/// A small xorshift generator: a fixed, repeatable shuffle without a crate.
struct Rng(u64);

impl Rng {
    fn below(&mut self, n: usize) -> usize {
        self.0 ^= self.0 << 13;
        self.0 ^= self.0 >> 7;
        self.0 ^= self.0 << 17;
        (self.0 % n as u64) as usize
    }

    fn shuffle<T>(&mut self, items: &mut [T]) {
        for i in (1..items.len()).rev() {
            items.swap(i, self.below(i + 1));
        }
    }
}

/// The names in a shuffled order, and one text per name that names nothing.
fn inputs(names: &[&str], rng: &mut Rng) -> (Vec<String>, Vec<String>) {
    let known: HashSet<&str> = names.iter().copied().collect();
    let mut hits: Vec<String> = names.iter().map(|n| n.to_string()).collect();
    rng.shuffle(&mut hits);
    let misses = hits
        .iter()
        .enumerate()
        .map(|(i, name)| {
            let miss = match i % 4 {
                0 => name.to_ascii_lowercase(),
                1 => format!("{name}s"),
                2 => name[..name.len() - 1].to_string(),
                _ => format!("Q{}", &name[1..]),
            };
            if known.contains(miss.as_str()) {
                format!("{miss}#")
            } else {
                miss
            }
        })
        .collect();
    (hits, misses)
}

/// Nanoseconds per call of `parse` over `inputs`, of which `hits` must
/// name a variant.
fn ns_per_lookup(
    budget: Duration,
    inputs: &[String],
    hits: usize,
    parse: impl Fn(&str) -> bool,
) -> f64 {
    assert_eq!(inputs.iter().filter(|input| parse(input)).count(), hits);
    let passes = if budget.is_zero() {
        1
    } else {
        BATCH.div_ceil(inputs.len())
    };
    let mut lookups = 0usize;
    let start = Instant::now();
    loop {
        for _ in 0..passes {
            for input in inputs {
                black_box(parse(black_box(input)));
            }
        }
        lookups += passes * inputs.len();
        if start.elapsed() >= budget {
            break;
        }
    }
    start.elapsed().as_nanos() as f64 / lookups as f64
}

fn report(
    budget: Duration,
    path: &str,
    hits: &[String],
    misses: &[String],
    parse: impl Fn(&str) -> bool,
) {
    let mut mixed: Vec<String> = hits.iter().chain(misses).cloned().collect();
    Rng(0x2545_f491_4f6c_dd1d).shuffle(&mut mixed);
    println!(
        "{:>8}  {path:<8} {:>9.1} {:>9.1} {:>9.1}",
        hits.len(),
        ns_per_lookup(budget, hits, hits.len(), &parse),
        ns_per_lookup(budget, misses, 0, &parse),
        ns_per_lookup(budget, &mixed, hits.len(), &parse),
    );
}

fn bench<M, P>(budget: Duration, size: usize)
where
    M: FromStr + VariantNames + VariantArray + Copy,
    P: FromStr,
{
    let names = <M as VariantNames>::VARIANTS;
    assert_eq!(names.len(), size);
    let (hits, misses) = inputs(names, &mut Rng(0x9e37_79b9_7f4a_7c15));
    let map: HashMap<&str, M> = names
        .iter()
        .copied()
        .zip(<M as VariantArray>::VARIANTS.iter().copied())
        .collect();

    report(budget, "match", &hits, &misses, |s| M::from_str(s).is_ok());
    report(budget, "use_phf", &hits, &misses, |s| {
        P::from_str(s).is_ok()
    });
    report(budget, "HashMap", &hits, &misses, |s| {
        map.get(s).copied().is_some()
    });
}

fn main() {
    println!("from_str: ns per lookup (hits: every name, shuffled; misses: as many unknown texts)");
    println!("variants  path          hits    misses  shuffled");
    let budget = if std::env::args().any(|arg| arg == "--bench") {
        BUDGET
    } else {
        Duration::ZERO
    };
    bench::<Match10, Phf10>(budget, 10);
    bench::<Match100, Phf100>(budget, 100);
    bench::<Match1000, Phf1000>(budget, 1000);
}
