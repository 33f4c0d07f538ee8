//! Compiles the C++ core into a static library linked into the macro crate.
//! The sources are found by walking `core/src`, so there is no list to keep
//! in step with the tree.

use std::fs;
use std::path::{Path, PathBuf};

fn main() {
    let src = Path::new("core/src");
    println!("cargo:rerun-if-changed={}", src.display());

    let mut files = Vec::new();
    walk(src, &mut files);
    files.sort();

    let mut build = cc::Build::new();
    build.cpp(true).std("c++20").include(src);
    // GCC-style flags are known to every compiler that is not MSVC-like, so
    // they are set without a probe compile each (MSVC gets cc's /W4).
    if !build.get_compiler().is_like_msvc() {
        for flag in ["-Wall", "-Wextra", "-Wpedantic"] {
            build.flag(flag);
        }
    }
    for file in &files {
        println!("cargo:rerun-if-changed={}", file.display());
        if file.extension().is_some_and(|e| e == "cpp") {
            build.file(file);
        }
    }
    build.compile("vexil_core");
}

/// Appends every file under `dir` to `out`, descending into subdirectories.
fn walk(dir: &Path, out: &mut Vec<PathBuf>) {
    let entries = fs::read_dir(dir).unwrap_or_else(|e| panic!("reading {}: {e}", dir.display()));
    for entry in entries {
        let path = entry
            .unwrap_or_else(|e| panic!("reading {}: {e}", dir.display()))
            .path();
        if path.is_dir() {
            println!("cargo:rerun-if-changed={}", path.display());
            walk(&path, out);
        } else {
            out.push(path);
        }
    }
}
