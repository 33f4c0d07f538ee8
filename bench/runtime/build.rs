//! Writes the benchmark's enums to `$OUT_DIR/enums.rs`: for each size, one
//! module with the same variant list behind every derive under test and
//! behind the hand-written code it is compared with.
//!
//! Variant names are pseudo-random syllables (a fixed seed, so every run
//! measures the same code), of varied lengths and first letters as real
//! names are; `V0001`-style names would all share one prefix and length.

use std::collections::HashSet;
use std::fmt::Write as _;
use std::path::PathBuf;

// 10, 100 and 1,000 as a rule; 60 and 170 just below and at the sizes from
// which `use_phf` parses through its map (texts that ignore case, exact
// texts), 300 between.
const SIZES: [usize; 6] = [10, 60, 100, 170, 300, 1000];

/// A small xorshift generator, so the names need no crate.
struct Rng(u64);

impl Rng {
    fn below(&mut self, n: usize) -> usize {
        self.0 ^= self.0 << 13;
        self.0 ^= self.0 >> 7;
        self.0 ^= self.0 << 17;
        (self.0 % n as u64) as usize
    }
}

fn names(count: usize, rng: &mut Rng) -> Vec<String> {
    let syllables: Vec<String> = "bcdfghklmnprstvz"
        .chars()
        .flat_map(|c| "aeiou".chars().map(move |v| format!("{c}{v}")))
        .collect();
    let mut seen = HashSet::new();
    let mut out = Vec::new();
    while out.len() < count {
        let parts = 2 + rng.below(4);
        let mut name: String = (0..parts)
            .map(|_| syllables[rng.below(syllables.len())].as_str())
            .collect();
        name[..1].make_ascii_uppercase();
        // `Self` is the only keyword a capitalised word can spell.
        if name != "Self" && seen.insert(name.clone()) {
            out.push(name);
        }
    }
    out
}

/// `enum $name { A, B, ... }` with the given attributes, and `ALL`, its
/// variants in order.
fn derived(out: &mut String, attrs: &str, name: &str, variants: &[String]) {
    writeln!(out, "{attrs}\n#[derive(Clone, Copy)]\npub enum {name} {{").unwrap();
    for v in variants {
        writeln!(out, "    {v},").unwrap();
    }
    writeln!(out, "}}").unwrap();
    all(out, name, variants);
}

fn all(out: &mut String, name: &str, variants: &[String]) {
    let list: Vec<String> = variants.iter().map(|v| format!("{name}::{v}")).collect();
    writeln!(
        out,
        "pub const {}_ALL: [{name}; {}] = [{}];",
        name.to_uppercase(),
        variants.len(),
        list.join(", ")
    )
    .unwrap();
}

/// `match self { Name::A => "A", ... }`
fn name_match(name: &str, variants: &[String]) -> String {
    let arms: String = variants
        .iter()
        .map(|v| format!("{name}::{v} => \"{v}\", "))
        .collect();
    format!("match self {{ {arms} }}")
}

fn module(size: usize, variants: &[String]) -> String {
    let mut out = String::new();
    // `ToString` is a deprecated derive, and implementing it directly (as
    // both the derive and the hand-written code do) is what clippy objects to.
    writeln!(
        out,
        "pub mod v{size} {{\n#![allow(deprecated, clippy::to_string_trait_impl, clippy::result_unit_err)]"
    )
    .unwrap();
    writeln!(out, "use vexil::{{Display, EnumString, ToString}};").unwrap();

    let list: Vec<String> = variants.iter().map(|v| format!("{v:?}")).collect();
    writeln!(
        out,
        "pub const NAMES: [&str; {size}] = [{}];",
        list.join(", ")
    )
    .unwrap();

    derived(
        &mut out,
        "#[derive(EnumString, Display)]",
        "Derived",
        variants,
    );
    derived(
        &mut out,
        "#[derive(EnumString)]\n#[vexil(use_phf)]",
        "DerivedPhf",
        variants,
    );
    derived(
        &mut out,
        "#[derive(EnumString)]\n#[vexil(ascii_case_insensitive)]",
        "DerivedCi",
        variants,
    );
    derived(
        &mut out,
        "#[derive(EnumString)]\n#[vexil(use_phf, ascii_case_insensitive)]",
        "DerivedCiPhf",
        variants,
    );
    derived(&mut out, "#[derive(ToString)]", "DerivedToString", variants);

    // The hand-written code: what a careful person writes for the same
    // behaviour (`Display` pads and aligns like `str` does).
    derived(&mut out, "", "Hand", variants);
    let exact: String = variants
        .iter()
        .map(|v| format!("\"{v}\" => Hand::{v}, "))
        .collect();
    let insensitive: String = variants
        .iter()
        .map(|v| format!("if s.eq_ignore_ascii_case(\"{v}\") {{ return Ok(Hand::{v}); }}\n"))
        .collect();
    writeln!(
        out,
        r#"
impl core::str::FromStr for Hand {{
    type Err = ();
    fn from_str(s: &str) -> Result<Self, ()> {{
        Ok(match s {{ {exact} _ => return Err(()) }})
    }}
}}

impl Hand {{
    pub fn from_str_ignore_case(s: &str) -> Result<Self, ()> {{
        {insensitive}
        Err(())
    }}
}}

impl core::fmt::Display for Hand {{
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {{
        f.pad({names})
    }}
}}
"#,
        names = name_match("Hand", variants)
    )
    .unwrap();
    // Variants with a field, their text naming it: `Name { n }` prints as
    // `Name=n`. By hand without flags, `write!`; with them, as a `str` is
    // padded, which takes formatting into a `String` first.
    let fields: String = variants
        .iter()
        .map(|v| format!("    #[vexil(to_string = \"{v}={{n}}\")]\n    {v} {{ n: u32 }},\n"))
        .collect();
    let plain: String = variants
        .iter()
        .map(|v| format!("HandFields::{v} {{ n }} => write!(f, \"{v}={{n}}\"), "))
        .collect();
    let padded: String = variants
        .iter()
        .map(|v| format!("HandFields::{v} {{ n }} => f.pad(&format!(\"{v}={{n}}\")), "))
        .collect();
    let fields_all = |name: &str| -> String {
        let list: Vec<String> = variants
            .iter()
            .enumerate()
            .map(|(i, v)| format!("{name}::{v} {{ n: {i} }}"))
            .collect();
        format!(
            "pub const {}_ALL: [{name}; {}] = [{}];",
            name.to_uppercase(),
            variants.len(),
            list.join(", ")
        )
    };
    writeln!(
        out,
        r#"
#[derive(Display)]
pub enum DerivedFields {{
{fields}}}
{derived_all}

pub enum HandFields {{
{hand_fields}}}
{hand_all}

impl core::fmt::Display for HandFields {{
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {{
        if f.width().is_none() && f.precision().is_none() {{
            match *self {{ {plain} }}
        }} else {{
            match *self {{ {padded} }}
        }}
    }}
}}
"#,
        fields = fields,
        derived_all = fields_all("DerivedFields"),
        hand_fields = variants
            .iter()
            .map(|v| format!("    {v} {{ n: u32 }},\n"))
            .collect::<String>(),
        hand_all = fields_all("HandFields"),
    )
    .unwrap();

    derived(&mut out, "", "HandToString", variants);
    writeln!(
        out,
        r#"
impl std::string::ToString for HandToString {{
    fn to_string(&self) -> String {{
        String::from({names})
    }}
}}
}}"#,
        names = name_match("HandToString", variants)
    )
    .unwrap();
    out
}

fn main() {
    let mut out = String::new();
    for size in SIZES {
        let variants = names(size, &mut Rng(0x9E37_79B9_7F4A_7C15 ^ size as u64));
        out.push_str(&module(size, &variants));
    }
    let path = PathBuf::from(std::env::var_os("OUT_DIR").unwrap()).join("enums.rs");
    std::fs::write(path, out).unwrap();
    println!("cargo:rerun-if-changed=build.rs");
}
