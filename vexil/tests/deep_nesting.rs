//! Field types nested as deep as the compiler itself parses them expand: no
//! derive is the first to fail on depth. The fixtures are too large to keep,
//! so they are written at test time and built through the real compiler.

use std::fmt::Write as _;
use std::path::PathBuf;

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
