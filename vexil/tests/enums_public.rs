// A crate with `#![no_std]` and `#![deny(missing_docs, warnings)]` built and
// documented through cargo: the derives' public items must compile there, and
// their rendered signatures must read like hand-written code. (Trait impls
// keep `__vexil_` parameter names, which a user's constant cannot capture;
// the trait's own docs describe those methods.)
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;

fn fixture() -> PathBuf {
    Path::new(env!("CARGO_MANIFEST_DIR")).join("tests/fixtures/enums_public")
}

#[test]
fn public_items_are_documented_and_read_like_hand_written_code() {
    let target = Path::new(env!("CARGO_TARGET_TMPDIR")).join("enums_public");
    let output = Command::new(env!("CARGO"))
        .args(["doc", "--quiet", "--no-deps", "--target-dir"])
        .arg(&target)
        .current_dir(fixture())
        .env("RUSTDOCFLAGS", "-D warnings")
        .output()
        .expect("cargo doc runs");
    assert!(
        output.status.success(),
        "fixture docs failed:\n{}",
        String::from_utf8_lossy(&output.stderr)
    );
    let build = Command::new(env!("CARGO"))
        .args(["build", "--quiet", "--target-dir"])
        .arg(&target)
        .current_dir(fixture())
        .output()
        .expect("cargo build runs");
    assert!(
        build.status.success(),
        "fixture build failed:\n{}",
        String::from_utf8_lossy(&build.stderr)
    );

    let docs = target.join("doc/enums_public_fixture");
    let page = |name: &str| {
        let html = fs::read_to_string(docs.join(name)).expect("page rendered");
        // The signatures' text, without links and entities.
        let mut text = String::new();
        let mut in_tag = false;
        for c in html.chars() {
            match c {
                '<' => in_tag = true,
                '>' => in_tag = false,
                c if !in_tag => text.push(c),
                _ => {}
            }
        }
        text.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&amp;", "&")
            .replace("&#39;", "'")
    };
    let cases: &[(&str, &[&str])] = &[
        (
            "struct.ColourTable.html",
            &[
                "pub struct ColourTable<T>",
                "pub fn new(red: T, green: T) -> ColourTable<T>",
                "pub fn filled(value: T) -> ColourTable<T>",
                "pub fn from_closure<F: Fn(Colour) -> T>(f: F) -> ColourTable<T>",
                "pub fn transform<U, F: Fn(Colour, &T) -> U>(&self, f: F) -> ColourTable<U>",
                "impl<'a, T> IntoIterator for &'a ColourTable<T>",
            ],
        ),
        (
            "struct.ShapeIter.html",
            &["pub struct ShapeIter<T: Default>"],
        ),
        (
            "enum.ShapeDiscriminants.html",
            &["impl<'a, T: Default> From<&'a Shape<T>> for ShapeDiscriminants"],
        ),
        (
            "enum.Colour.html",
            &["pub const fn from_repr(discriminant: u8) -> Option<Colour>"],
        ),
    ];
    for (name, expected) in cases {
        let text = page(name);
        for signature in *expected {
            assert!(text.contains(signature), "{name} lacks `{signature}`");
        }
        // The declaration and the inherent methods come before the trait
        // implementations.
        let own = text.split("Trait Implementations").next().unwrap();
        assert!(!own.contains("__vexil"), "{name} shows an internal name");
    }
}
