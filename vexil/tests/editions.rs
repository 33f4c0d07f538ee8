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
        let expected =
            format!("error: expected string literal\n  --> e{edition}/src/../../shared.rs:80:25");
        assert!(stderr.contains(&expected), "edition {edition}:\n{stderr}");
        assert_eq!(
            stderr.matches("error:").count(),
            2,
            "edition {edition}:\n{stderr}"
        );
    }
}
