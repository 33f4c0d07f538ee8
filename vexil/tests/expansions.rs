// The expected expansions of the core's unit tests, through the compiler.
//
// Each file vexil_macros/core/tests/expansions/<derive>/<case>.rs holds a
// derive's input (the item after the line `// input:`) and the output its C++
// test expects (after the line `// expands to:`), with any items they use
// before them. Here every file becomes a module of one crate, built with
// warnings denied: an expectation that is not valid Rust, or that does not
// type-check against the input and vexil's traits, fails. The helper
// attributes of the input (`#[vexil(...)]`, `#[vexil_discriminants(...)]`),
// which only the derive reads, are blanked out, keeping every other character
// where it was, so the compiler's lines and columns are those of the file.
//
// A file may allow, at its top, the lints the compiler does not apply to a
// derive's output (whose tokens carry the macro's spans) but applies here:
// a wildcard arm after the only variant, parentheses around a copied
// expression or a one-element type list, a comparison with zero variants.
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;

const INPUT: &str = "// input:\n";
const OUTPUT: &str = "// expands to:\n";

fn expansions_dir() -> PathBuf {
    Path::new(env!("CARGO_MANIFEST_DIR")).join("../vexil_macros/core/tests/expansions")
}

/// `<derive>/<case>` of every file, in order.
fn cases() -> Vec<String> {
    let mut cases = Vec::new();
    for derive in fs::read_dir(expansions_dir()).expect("the expansions directory") {
        let derive = derive.expect("a directory entry").path();
        for case in fs::read_dir(&derive).expect("a derive's directory") {
            let case = case.expect("a directory entry").path();
            let name = |p: &Path| p.file_stem().and_then(|s| s.to_str()).map(str::to_owned);
            assert_eq!(
                case.extension().and_then(|e| e.to_str()),
                Some("rs"),
                "{}",
                case.display()
            );
            cases.push(format!(
                "{}/{}",
                name(&derive).expect("a UTF-8 name"),
                name(&case).expect("a UTF-8 name")
            ));
        }
    }
    cases.sort();
    cases
}

/// Whether `name` can be a module's name as it is.
fn is_module_name(name: &str) -> bool {
    let mut chars = name.chars();
    chars
        .next()
        .is_some_and(|c| c.is_ascii_lowercase() || c == '_')
        && chars.all(|c| c.is_ascii_lowercase() || c.is_ascii_digit() || c == '_')
}

/// Whether a raw string literal begins at `i`.
fn raw_string_at(text: &[u8], i: usize) -> bool {
    let starts_token = i == 0 || !(text[i - 1].is_ascii_alphanumeric() || text[i - 1] == b'_');
    let hashes = text[i + 1..].iter().take_while(|&&c| c == b'#').count();
    starts_token && text.get(i + 1 + hashes) == Some(&b'"')
}

/// The byte just past the `]` that closes the attribute whose `[` is at
/// `open`, skipping string and character literals.
fn attribute_end(text: &[u8], open: usize) -> usize {
    let mut depth = 0;
    let mut i = open;
    while i < text.len() {
        match text[i] {
            b'[' | b'(' | b'{' => depth += 1,
            b']' | b')' | b'}' => {
                depth -= 1;
                if depth == 0 {
                    return i + 1;
                }
            }
            // A raw string, not a raw identifier (`r#type`).
            b'r' if raw_string_at(text, i) => {
                let hashes = text[i + 1..].iter().take_while(|&&c| c == b'#').count();
                let quote = i + 1 + hashes;
                let close: Vec<u8> = std::iter::once(b'"')
                    .chain(std::iter::repeat(b'#').take(hashes))
                    .collect();
                let end = text[quote + 1..]
                    .windows(close.len())
                    .position(|w| w == close.as_slice())
                    .expect("a closed raw string");
                i = quote + 1 + end + close.len();
                continue;
            }
            b'"' => {
                i += 1;
                while text[i] != b'"' {
                    i += if text[i] == b'\\' { 2 } else { 1 };
                }
            }
            _ => {}
        }
        i += 1;
    }
    panic!("an attribute without its `]`");
}

/// `input` with every attribute whose path is `vexil` or `vexil_*` replaced
/// by spaces (line breaks kept).
fn blank_helper_attributes(input: &str) -> String {
    let mut text = input.as_bytes().to_vec();
    let mut i = 0;
    while i + 1 < text.len() {
        if text[i] == b'#' && text[i + 1] == b'[' {
            let path: String = input[i + 2..]
                .trim_start()
                .chars()
                .take_while(|c| c.is_ascii_alphanumeric() || *c == '_')
                .collect();
            if path == "vexil" || path.starts_with("vexil_") {
                let end = attribute_end(&text, i + 1);
                for c in &mut text[i..end] {
                    if *c != b'\n' {
                        *c = b' ';
                    }
                }
                i = end;
                continue;
            }
        }
        i += 1;
    }
    String::from_utf8(text).expect("blanking keeps UTF-8")
}

#[test]
fn every_expansion_file_is_read_by_a_unit_test() {
    let tests_dir = expansions_dir().join("..");
    let mut sources = String::new();
    for entry in fs::read_dir(&tests_dir).expect("the core's tests") {
        let path = entry.expect("a directory entry").path();
        if path.extension().and_then(|e| e.to_str()) == Some("cpp") {
            sources += &fs::read_to_string(&path).expect("a test source");
        }
    }
    let unread: Vec<String> = cases()
        .into_iter()
        .filter(|case| !sources.contains(&format!("\"{case}\"")))
        .collect();
    assert!(
        unread.is_empty(),
        "expansion files no C++ test names: {unread:?}"
    );
}

#[test]
fn expected_expansions_compile() {
    let root = Path::new(env!("CARGO_TARGET_TMPDIR")).join("expansions");
    let src = root.join("src");
    // Files of cases since removed must not linger.
    let _ = fs::remove_dir_all(&src);
    let mut lib = String::from(
        "// Generated by vexil/tests/expansions.rs: one module per expected expansion.\n\
         #![deny(warnings)]\n\
         // Most inputs are declared only for the expansion to use them.\n\
         #![allow(dead_code)]\n",
    );
    let mut derive_open: Option<String> = None;
    for case in cases() {
        let (derive, name) = case.split_once('/').expect("derive/case");
        assert!(
            is_module_name(derive) && is_module_name(name),
            "{case}: file and directory names must be module names"
        );
        let text = fs::read_to_string(expansions_dir().join(format!("{case}.rs")))
            .expect("an expansion file");
        let input = text
            .find(INPUT)
            .filter(|&at| at == 0 || text.as_bytes()[at - 1] == b'\n')
            .unwrap_or_else(|| panic!("{case}.rs has no line `// input:`"));
        let output = text
            .find(OUTPUT)
            .filter(|&at| at > input && text.as_bytes()[at - 1] == b'\n')
            .unwrap_or_else(|| panic!("{case}.rs has no line `// expands to:` after its input"));
        let module = format!(
            "{}{}{}",
            &text[..input],
            blank_helper_attributes(&text[input..output]),
            &text[output..]
        );
        fs::create_dir_all(src.join(derive)).expect("the generated crate's directory");
        fs::write(src.join(format!("{case}.rs")), module).expect("a module written");
        if derive_open.as_deref() != Some(derive) {
            if derive_open.is_some() {
                lib += "}\n";
            }
            lib += &format!("mod {derive} {{\n");
            derive_open = Some(derive.to_owned());
        }
        lib += &format!("    mod {name};\n");
    }
    if derive_open.is_some() {
        lib += "}\n";
    }
    fs::write(src.join("lib.rs"), lib).expect("lib.rs written");
    let vexil = env!("CARGO_MANIFEST_DIR").replace('\\', "/");
    fs::write(
        root.join("Cargo.toml"),
        format!(
            "[package]\n\
             name = \"vexil_expansions\"\n\
             version = \"0.0.0\"\n\
             edition = \"2021\"\n\
             publish = false\n\
             \n\
             [lib]\n\
             path = \"src/lib.rs\"\n\
             \n\
             # The runtime only: the expansions are written out, not derived.\n\
             [dependencies]\n\
             vexil = {{ path = \"{vexil}\", default-features = false, features = [\"std\"] }}\n\
             \n\
             [workspace]\n"
        ),
    )
    .expect("Cargo.toml written");
    let output = Command::new(env!("CARGO"))
        .args(["check", "--quiet", "--target-dir"])
        .arg(root.join("target"))
        .current_dir(&root)
        .env("CARGO_TERM_COLOR", "never")
        .output()
        .expect("cargo check runs");
    // The compiler names the copies; their lines and columns are the files'.
    let stderr = String::from_utf8_lossy(&output.stderr).replace(
        &format!("{}/", src.display()),
        &format!("{}/", expansions_dir().display()),
    );
    assert!(
        output.status.success(),
        "expected expansions that do not compile:\n{}",
        stderr.replace("--> src/", "--> vexil_macros/core/tests/expansions/")
    );
}
