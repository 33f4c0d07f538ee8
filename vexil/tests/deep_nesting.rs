//! Field types nested as deep as the compiler itself parses them expand: no
//! derive is the first to fail on depth. Nor does an item a macro makes,
//! deeper than the compiler's thread has room for the core: it runs on a
//! thread of its own. The fixtures are too large to keep, so they are
//! written at test time and built through the real compiler.

use std::fmt::Write as _;
use std::path::{Path, PathBuf};
use std::process::Command;

/// Depths just below what the compiler parses on its default stack (about
/// 10,500 levels). Arrays stay shallower: the compiler's own type checker
/// and its debug information overflow on array types thousands deep, after
/// the derives have expanded.
const FORMS: &[(&str, &str, &str, usize)] = &[
    ("parens", "A(", "(u8)", 10_000),
    ("arrays", "A(", "[u8; 1]", 1_000),
    ("named_field", "A { f: ", "(u8)", 10_000),
];

/// `u8` wrapped `depth` times in the shape of `wrapper` (`(u8)` or `[u8; 1]`).
fn nested(wrapper: &str, depth: usize) -> String {
    let (open, close) = wrapper.split_once("u8").unwrap();
    let mut text = open.repeat(depth);
    text.push_str("u8");
    text.push_str(&close.repeat(depth));
    text
}

fn fixture(name: &str, variant_start: &str, wrapper: &str, depth: usize) -> PathBuf {
    let variant_end = if variant_start.ends_with('(') {
        ")"
    } else {
        " }"
    };
    let mut source = String::new();
    writeln!(
        source,
        "#![recursion_limit = \"100000\"]\n\
         #![allow(dead_code, unused_parens, deprecated)]\n\
         #[derive(vexil::EnumString, vexil::AsRefStr, vexil::IntoStaticStr, vexil::Display, \
         vexil::VariantNames, vexil::EnumCount)]\n\
         enum E {{ {variant_start}{}{variant_end}, B }}\n\
         fn main() {{\n\
         \x20   use vexil::{{EnumCount, VariantNames}};\n\
         \x20   assert_eq!(E::COUNT, 2);\n\
         \x20   assert_eq!(E::VARIANTS, [\"A\", \"B\"]);\n\
         \x20   assert_eq!(E::B.to_string(), \"B\");\n\
         }}",
        nested(wrapper, depth)
    )
    .unwrap();
    let path = PathBuf::from(env!("CARGO_TARGET_TMPDIR")).join(format!("deep_{name}.rs"));
    std::fs::write(&path, source).unwrap();
    path
}

#[test]
fn deeply_nested_field_types_expand() {
    let cases = trybuild::TestCases::new();
    for &(name, variant_start, wrapper, depth) in FORMS {
        cases.pass(fixture(name, variant_start, wrapper, depth));
    }
}

/// The proc macro of the generated workspace below: `nest!(N, derives)`
/// writes `#[derive(Inert, derives)] enum E { #[inert(((..x..)))] A, B }`
/// with `N` parentheses. Made by a macro, not lexed, the item reaches the
/// derives deeper than the compiler's lexer and parser would let a source
/// file go on the same stack; `Inert` makes `inert` a helper attribute,
/// which the compiler leaves alone.
const NEST_MACRO: &str = r##"
use proc_macro::{Delimiter, Group, Ident, Punct, Spacing, Span, TokenStream, TokenTree};

#[proc_macro]
pub fn nest(input: TokenStream) -> TokenStream {
    let mut trees = input.into_iter();
    let depth: usize = trees.next().expect("a depth").to_string().parse().expect("a number");
    let derives: TokenStream = trees.skip(1).collect();
    let mut args = TokenStream::from(TokenTree::from(Ident::new("x", Span::call_site())));
    for _ in 0..depth {
        args = TokenTree::from(Group::new(Delimiter::Parenthesis, args)).into();
    }
    let mut attr = TokenStream::from(TokenTree::from(Ident::new("inert", Span::call_site())));
    attr.extend([TokenTree::from(Group::new(Delimiter::Parenthesis, args))]);
    let mut body = TokenStream::from(TokenTree::from(Punct::new('#', Spacing::Alone)));
    body.extend([TokenTree::from(Group::new(Delimiter::Bracket, attr))]);
    body.extend("A, B".parse::<TokenStream>().unwrap());
    let mut item: TokenStream = format!("#[derive(deep_input_nest::Inert, {derives})] enum E")
        .parse()
        .unwrap();
    item.extend([TokenTree::from(Group::new(Delimiter::Brace, body))]);
    item
}

#[proc_macro_derive(Inert, attributes(inert))]
pub fn inert(_: TokenStream) -> TokenStream {
    TokenStream::new()
}
"##;

/// How deep `nest!` nests, and the stack the compiler runs with. Measured
/// with rustc 1.95 on x86-64 Linux: on a 2 MiB stack the compiler calls a
/// derive with 1,446 KiB free and itself takes such an item up to 4,662
/// levels (the item alone, without the derives); the core built by clang
/// at -O0 needs 14 KiB and 368 bytes a level for it, so on the compiler's
/// thread it overflows from about 4,000 levels. 4,300 is between the two.
/// (Built by GCC, the core needs half as much, and fits.)
const NEST_DEPTH: usize = 4_300;
const COMPILER_STACK: &str = "2097152";

/// Every derive that takes a plain two-variant enum.
const ALL_DERIVES: &str = "vexil::EnumString, vexil::AsRefStr, vexil::IntoStaticStr, \
    vexil::Display, vexil::VariantNames, vexil::VariantArray, vexil::EnumCount, vexil::EnumIter, \
    vexil::EnumIs, vexil::EnumTryAs, vexil::EnumMessage, vexil::EnumProperty, vexil::FromRepr, \
    vexil::EnumDiscriminants, vexil::EnumTable";

/// Writes `path`, creating its directory.
fn write(path: &Path, text: &str) {
    std::fs::create_dir_all(path.parent().unwrap()).unwrap();
    std::fs::write(path, text).unwrap();
}

/// A workspace of the `nest` macro crate and two crates that call it: one
/// without vexil's derives (does the compiler itself take the item on
/// this stack?), one with them.
fn nest_workspace() -> PathBuf {
    let root = PathBuf::from(env!("CARGO_TARGET_TMPDIR")).join("deep_input");
    let vexil = Path::new(env!("CARGO_MANIFEST_DIR"));
    write(
        &root.join("Cargo.toml"),
        "[workspace]\nmembers = [\"nest\", \"plain\", \"derived\"]\nresolver = \"2\"\n",
    );
    let package = |name: &str, extra: &str| {
        format!("[package]\nname = \"{name}\"\nversion = \"0.0.0\"\nedition = \"2021\"\n{extra}")
    };
    write(
        &root.join("nest/Cargo.toml"),
        &package("deep_input_nest", "[lib]\nproc-macro = true\n"),
    );
    write(&root.join("nest/src/lib.rs"), NEST_MACRO);
    let uses_nest = "[dependencies]\ndeep_input_nest = { path = \"../nest\" }\n";
    write(
        &root.join("plain/Cargo.toml"),
        &package("deep_input_plain", uses_nest),
    );
    write(
        &root.join("plain/src/lib.rs"),
        &format!("deep_input_nest::nest!({NEST_DEPTH}, );\n"),
    );
    write(
        &root.join("derived/Cargo.toml"),
        &package(
            "deep_input_derived",
            &format!(
                "{uses_nest}vexil = {{ path = {:?} }}\n",
                vexil.display().to_string()
            ),
        ),
    );
    write(
        &root.join("derived/src/lib.rs"),
        &format!(
            "#![allow(deprecated)]\n\
             deep_input_nest::nest!({NEST_DEPTH}, {ALL_DERIVES});\n\
             const _: () = assert!(<E as vexil::EnumCount>::COUNT == 2);\n"
        ),
    );
    // The workspace's versions, so that nothing is resolved anew.
    std::fs::copy(vexil.join("../Cargo.lock"), root.join("Cargo.lock")).unwrap();
    root
}

/// `cargo build -p <packages>` in the nest workspace, with the core built by
/// clang++ from the build script's own flags, and the compiler on a stack
/// of `stack` bytes (its own default when None).
fn build_nest(root: &Path, packages: &[&str], stack: Option<&str>) -> std::process::Output {
    let mut cargo = Command::new(env!("CARGO"));
    cargo
        .args(["build", "--offline", "--quiet", "--target-dir"])
        .arg(root.join("target"))
        .current_dir(root)
        .env("CARGO_TERM_COLOR", "never")
        .env_remove("RUST_MIN_STACK")
        .env_remove("CARGO_TARGET_DIR")
        .env_remove("CARGO_MAKEFLAGS");
    for (name, _) in std::env::vars_os() {
        if name.to_string_lossy().contains("CXX") {
            cargo.env_remove(&name);
        }
    }
    cargo.env("CXX", "clang++");
    for package in packages {
        cargo.args(["-p", package]);
    }
    if let Some(stack) = stack {
        cargo.env("RUST_MIN_STACK", stack);
    }
    cargo.output().expect("cargo runs")
}

fn stderr(output: &std::process::Output) -> std::borrow::Cow<'_, str> {
    String::from_utf8_lossy(&output.stderr)
}

/// An item made by a macro, nested deeper than the compiler's thread has
/// room for the core, still expands: input that deep runs on a thread with
/// a stack of its own.
#[test]
fn deep_input_from_a_macro_expands_on_a_small_compiler_stack() {
    let clang = Command::new("clang++").arg("--version").output();
    if !clang.is_ok_and(|o| o.status.success()) {
        eprintln!("skipped: no clang++, whose unoptimised core is the one that needs the room");
        return;
    }
    let root = nest_workspace();
    // The macro crate first: its build records the workspace's own crates
    // in the lock file, before which `-p vexil` names nothing.
    for packages in [&["deep_input_nest"][..], &["vexil"]] {
        let deps = build_nest(&root, packages, None);
        assert!(deps.status.success(), "{}", stderr(&deps));
    }
    let plain = build_nest(&root, &["deep_input_plain"], Some(COMPILER_STACK));
    if !plain.status.success() {
        eprintln!(
            "skipped: this compiler does not take {NEST_DEPTH} levels on a stack of \
             {COMPILER_STACK} bytes even without the derives:\n{}",
            stderr(&plain)
        );
        return;
    }
    let derived = build_nest(&root, &["deep_input_derived"], Some(COMPILER_STACK));
    assert!(derived.status.success(), "{}", stderr(&derived));
}
