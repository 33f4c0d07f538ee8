//! Random valid enums through the compiler: a generated crate derives the
//! string derives, `EnumCount`, `EnumIter`, `FromRepr` and `TryFromRepr` on
//! each and checks every text, every parse of a set of probe strings, the
//! count, the iteration from both ends and the conversion of every
//! discriminant against an independent model of them. Some enums are
//! written by a `macro_rules!` (`#[repr($r)]`, discriminants through `$e:expr`
//! fragments with operators around them, `$crate` constants), as the
//! compiler hands such enums to a derive; for every enum of unit variants
//! with discriminants, `from_repr` and the `EnumDiscriminants` companion are
//! also checked against the values the compiler itself gave the variants.
//!
//! One crate of 30 enums from seed 1 by default. For longer runs
//! (`scripts/gen-enums.sh`): `VEXIL_GEN_ENUMS_SEEDS` is a seed (`7`) or a
//! range of them (`1-40`), one crate each; `VEXIL_GEN_ENUMS_COUNT` the
//! enums per crate. A failing seed's program is kept next to the crate as
//! `seed-«n».rs`.
use std::path::{Path, PathBuf};
use std::process::Command;

#[path = "generated_enums/generator.rs"]
mod generator;
#[path = "generated_enums/model.rs"]
mod model;

fn seeds() -> std::ops::RangeInclusive<u64> {
    let text = std::env::var("VEXIL_GEN_ENUMS_SEEDS").unwrap_or_else(|_| "1".into());
    let number = |s: &str| -> u64 {
        s.trim()
            .parse()
            .unwrap_or_else(|_| panic!("VEXIL_GEN_ENUMS_SEEDS: `{text}` is not N or N-M"))
    };
    match text.split_once('-') {
        Some((a, b)) => number(a)..=number(b),
        None => number(&text)..=number(&text),
    }
}

fn count() -> usize {
    std::env::var("VEXIL_GEN_ENUMS_COUNT")
        .map(|s| s.parse().expect("VEXIL_GEN_ENUMS_COUNT is a number"))
        .unwrap_or(30)
}

/// The crate's directory, with its manifest and the workspace's lock file
/// (so that it builds with the versions already fetched).
fn fixture() -> PathBuf {
    let root = Path::new(env!("CARGO_TARGET_TMPDIR")).join("generated-enums");
    let dir = root.join("crate");
    std::fs::create_dir_all(dir.join("src")).expect("fixture directory");
    let manifest_dir = Path::new(env!("CARGO_MANIFEST_DIR"));
    let manifest = include_str!("generated_enums/fixture.toml")
        .replace("@VEXIL@", manifest_dir.to_str().expect("UTF-8 path"));
    std::fs::write(dir.join("Cargo.toml"), manifest).expect("fixture manifest");
    let lock = dir.join("Cargo.lock");
    if !lock.exists() {
        let _ = std::fs::copy(manifest_dir.join("../Cargo.lock"), lock);
    }
    dir
}

#[test]
fn generated_enums_behave_as_the_model_says() {
    let dir = fixture();
    // The workspace's own build directory (the parent of its `tmp`), so
    // the crate reuses the macro crate the test run has built.
    let target = Path::new(env!("CARGO_TARGET_TMPDIR"))
        .parent()
        .expect("the build directory")
        .to_path_buf();
    let mut failed = Vec::new();
    for seed in seeds() {
        let program = generator::program(seed, count());
        // Written only when it changed: the build then sees an unchanged
        // crate and reuses it.
        let main = dir.join("src/main.rs");
        if std::fs::read_to_string(&main).ok().as_deref() != Some(program.as_str()) {
            std::fs::write(&main, &program).expect("fixture program");
        }
        let output = Command::new(env!("CARGO"))
            .args(["run", "--quiet", "--target-dir"])
            .arg(&target)
            .current_dir(&dir)
            .env_remove("VEXIL_DEBUG")
            .output()
            .expect("cargo runs");
        let stdout = String::from_utf8_lossy(&output.stdout);
        println!(
            "seed {seed}: {}",
            stdout.lines().last().unwrap_or("no output")
        );
        if !output.status.success() {
            let kept = dir.parent().unwrap().join(format!("seed-{seed}.rs"));
            std::fs::write(&kept, &program).expect("kept program");
            failed.push(format!(
                "seed {seed} ({}):\n{}{}",
                kept.display(),
                stdout.lines().take(40).collect::<Vec<_>>().join("\n"),
                String::from_utf8_lossy(&output.stderr)
                    .lines()
                    .take(60)
                    .collect::<Vec<_>>()
                    .join("\n")
            ));
        }
    }
    assert!(failed.is_empty(), "{}", failed.join("\n\n"));
}
