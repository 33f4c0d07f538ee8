// VEXIL_DEBUG through a real build: the derives print their output on the
// compiler's standard output, which cargo passes on.
use std::ffi::OsStr;
use std::path::{Path, PathBuf};
use std::process::Command;

fn fixture() -> PathBuf {
    Path::new(env!("CARGO_MANIFEST_DIR")).join("tests/fixtures/debug_print")
}

/// Rebuilds the fixture crate with VEXIL_DEBUG set to `value` (unset for
/// None) and returns what the build wrote on standard output.
fn build_with(value: Option<&OsStr>) -> String {
    let target = Path::new(env!("CARGO_TARGET_TMPDIR")).join("debug_print");
    let cargo = env!("CARGO");
    // The derives' output is cached with the crate: clean it so the macros run again.
    let clean = Command::new(cargo)
        .args([
            "clean",
            "--quiet",
            "-p",
            "debug_print_fixture",
            "--target-dir",
        ])
        .arg(&target)
        .current_dir(fixture())
        .status()
        .expect("cargo clean runs");
    assert!(clean.success());
    let mut build = Command::new(cargo);
    build
        .args(["build", "--quiet", "--target-dir"])
        .arg(&target)
        .current_dir(fixture())
        .env_remove("VEXIL_DEBUG");
    if let Some(value) = value {
        build.env("VEXIL_DEBUG", value);
    }
    let output = build.output().expect("cargo build runs");
    assert!(
        output.status.success(),
        "fixture build failed:\n{}",
        String::from_utf8_lossy(&output.stderr)
    );
    String::from_utf8(output.stdout).expect("printed text is UTF-8")
}

const ALPHA: &str = "#[automatically_derived] \
    impl ::vexil::EnumCount for Alpha { const COUNT : ::core::primitive::usize = 2usize; }";
const BETA: &str = "#[automatically_derived] \
    impl ::vexil::EnumCount for Beta { const COUNT : ::core::primitive::usize = 0usize; }";

/// The printed lines without whitespace: the printer's spacing is its own.
fn normalized(printed: &str) -> Vec<String> {
    printed
        .lines()
        .map(|line| line.chars().filter(|c| !c.is_whitespace()).collect())
        .collect()
}

#[test]
fn debug_print_follows_vexil_debug() {
    let every = normalized(&build_with(Some(OsStr::new("1"))));
    assert_eq!(every.len(), 2, "{every:?}");
    assert!(
        every.iter().any(|l| l == &normalized(ALPHA)[0]),
        "{every:?}"
    );
    assert!(every.iter().any(|l| l == &normalized(BETA)[0]), "{every:?}");

    assert_eq!(
        normalized(&build_with(Some(OsStr::new("Beta")))),
        normalized(BETA)
    );
    for quiet in [
        None,
        Some(OsStr::new("")),
        Some(OsStr::new("beta")),
        Some(OsStr::new(" Beta")),
    ] {
        assert_eq!(build_with(quiet), "", "VEXIL_DEBUG={quiet:?}");
    }
    #[cfg(unix)]
    {
        use std::os::unix::ffi::OsStrExt;
        assert_eq!(build_with(Some(OsStr::from_bytes(b"Beta\xff"))), "");
    }
}
