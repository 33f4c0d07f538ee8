// The derives in a crate of every edition (tests/fixtures/editions): each
// crate builds and runs its checks, and a diagnostic renders as the user's
// error at the user's token in each, not as a path that fails to resolve.
use std::path::{Path, PathBuf};
use std::process::Command;

const EDITIONS: [&str; 4] = ["2015", "2018", "2021", "2024"];

fn fixture() -> PathBuf {
    Path::new(env!("CARGO_MANIFEST_DIR")).join("tests/fixtures/editions")
}

fn target_dir() -> PathBuf {
    let root = std::env::var_os("CARGO_TARGET_DIR")
        .map(PathBuf::from)
        .unwrap_or_else(|| Path::new(env!("CARGO_MANIFEST_DIR")).join("../target"));
    root.join("editions")
}

fn cargo(args: &[&str]) -> std::process::Output {
    Command::new(env!("CARGO"))
        .args(args)
        .arg("--offline")
        .arg("--manifest-path")
        .arg(fixture().join("Cargo.toml"))
        .env("CARGO_TARGET_DIR", target_dir())
        .env("CARGO_TERM_COLOR", "never")
        .output()
        .expect("cargo runs")
}

// The line and column of each `serialize = «number»` in the fixture's
// malformed enums, where its error must point.
fn broken_values() -> Vec<(usize, usize)> {
    let shared = std::fs::read_to_string(fixture().join("shared.rs")).expect("shared.rs read");
    let mut found = Vec::new();
    for (index, text) in shared.lines().enumerate() {
        let marker = "#[vexil(serialize = ";
        if let Some(at) = text.find(marker) {
            let value = at + marker.len();
            if text.as_bytes()[value].is_ascii_digit() {
                found.push((index + 1, value + 1));
            }
        }
    }
    assert_eq!(found.len(), 4, "{found:?}");
    found
}

#[test]
fn every_edition_builds_runs_and_reports() {
    // The workspace's versions, so that nothing is resolved anew.
    let lock = Path::new(env!("CARGO_MANIFEST_DIR")).join("../Cargo.lock");
    std::fs::copy(lock, fixture().join("Cargo.lock")).expect("lock file copied");

    let built = cargo(&["build", "--workspace"]);
    assert!(
        built.status.success(),
        "{}",
        String::from_utf8_lossy(&built.stderr)
    );
    for edition in EDITIONS {
        let binary = target_dir().join("debug").join(format!("e{edition}"));
        let ran = Command::new(&binary).output().expect("fixture runs");
        assert!(
            ran.status.success(),
            "edition {edition}: {}",
            String::from_utf8_lossy(&ran.stderr)
        );

        let failed = cargo(&[
            "build",
            "-p",
            &format!("e{edition}"),
            "--features",
            "diagnostic",
        ]);
        let stderr = String::from_utf8_lossy(&failed.stderr);
        assert!(!failed.status.success(), "edition {edition}: built");
        // Each malformed attribute once, at its value: in the crate root, read
        // by three derives, in a `#![no_implicit_prelude]` module and beside a
        // user's `mod core`.
        for (line, column) in broken_values() {
            let expected = format!("--> e{edition}/src/../../shared.rs:{line}:{column}\n");
            assert_eq!(
                stderr.matches(&expected).count(),
                1,
                "edition {edition}: {expected}\n{stderr}"
            );
        }
        assert_eq!(
            stderr.matches("error: expected string literal\n").count(),
            broken_values().len(),
            "edition {edition}:\n{stderr}"
        );
        // And "could not compile".
        assert_eq!(
            stderr.matches("error:").count(),
            broken_values().len() + 1,
            "edition {edition}:\n{stderr}"
        );
        assert!(
            !stderr.contains("in this derive macro expansion"),
            "{stderr}"
        );
    }
}
