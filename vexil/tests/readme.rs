// The crates' front pages are shown by rustdoc, by the registry and by any
// CommonMark renderer (a repository browser, an editor). rustdoc alone
// resolves intra-doc links (`derive@EnumString`, `[`EnumString`]` with no
// definition), and a registry page holds only the files of its package, so
// every link on these pages must be a URL, an anchor of a heading on the page,
// or a file that the package ships. A page that rustdoc shows as crate docs
// has no relative links at all: rustdoc resolves them against the URL of the
// docs page, where no file of the package is.

use std::collections::{HashMap, HashSet};
use std::path::Path;

/// A crate page: its Markdown and what its package ships.
struct Page<'a> {
    markdown: &'a str,
    /// The package root, which relative links start from.
    root: &'a Path,
    /// The `include` list of the package's manifest.
    include: &'a [String],
    /// Whether the crate's `lib.rs` includes the page as its crate docs.
    crate_docs: bool,
}

/// Every link of the page that some renderer would not follow, one line each.
fn link_faults(page: &Page) -> Vec<String> {
    let mut text = String::new();
    let mut anchors = HashSet::new();
    let mut definitions = HashMap::new();
    let mut in_fence = false;
    for line in page.markdown.lines() {
        let trimmed = line.trim_start();
        if trimmed.starts_with("```") || trimmed.starts_with("~~~") {
            in_fence = !in_fence;
            continue;
        }
        if in_fence {
            continue;
        }
        if let Some(heading) = trimmed.strip_prefix('#') {
            let heading = heading.trim_start_matches('#');
            if heading.starts_with(' ') {
                anchors.insert(slug(heading));
            }
        }
        let line = mask_code_spans(line);
        match reference_definition(&line) {
            Some((label, target)) => {
                definitions.insert(normalize_label(label), target.to_string());
            }
            None => {
                text.push_str(&line);
                text.push('\n');
            }
        }
    }

    let mut faults = Vec::new();
    let mut targets = Vec::new();
    let chars: Vec<char> = text.chars().collect();
    let mut i = 0;
    while i < chars.len() {
        if chars[i] != '[' {
            i += 1;
            continue;
        }
        let Some(close) = matching(&chars, i, '[', ']') else {
            i += 1;
            continue;
        };
        let label: String = chars[i + 1..close].iter().collect();
        let next = chars.get(close + 1);
        if next == Some(&'(') {
            if let Some(end) = matching(&chars, close + 1, '(', ')') {
                let inside: String = chars[close + 2..end].iter().collect();
                let target = inside.split_whitespace().next().unwrap_or("");
                targets.push((label, target.trim_matches(['<', '>']).to_string()));
                i = end + 1;
                continue;
            }
        }
        let (reference, end) = match (next, matching(&chars, close + 1, '[', ']')) {
            (Some('['), Some(end)) if end > close + 2 => {
                (chars[close + 2..end].iter().collect::<String>(), end)
            }
            (Some('['), Some(end)) => (label.clone(), end),
            _ => (label.clone(), close),
        };
        match definitions.get(&normalize_label(&reference)) {
            Some(target) => targets.push((label, target.clone())),
            None => faults.push(format!(
                "[{label}] has no link definition: only rustdoc resolves it, as an intra-doc link"
            )),
        }
        i = end + 1;
    }

    for (label, target) in targets {
        if let Some(problem) = target_problem(page, &anchors, &target) {
            faults.push(format!("[{label}]({target}): {problem}"));
        }
    }
    faults
}

fn target_problem(page: &Page, anchors: &HashSet<String>, target: &str) -> Option<String> {
    if target.contains("://") {
        return None;
    }
    if let Some(anchor) = target.strip_prefix('#') {
        return (!anchors.contains(anchor))
            .then(|| "no heading on the page has this anchor".into());
    }
    if target.contains('@') || target.contains("::") {
        return Some("a rustdoc-only link target".into());
    }
    let path = target.split('#').next().unwrap_or_default();
    if path.starts_with('/') || path.split('/').any(|part| part == "..") {
        return Some("leaves the package".into());
    }
    if page.crate_docs {
        return Some("a relative link, which rustdoc resolves against the docs page's URL".into());
    }
    if !page.root.join(path).exists() {
        return Some("no such file in the package".into());
    }
    let shipped = page.include.iter().any(|entry| {
        let entry = entry.trim_start_matches('/');
        match entry.find('*') {
            Some(star) => path.starts_with(&entry[..star]),
            None => {
                let entry = entry.trim_end_matches('/');
                path == entry || path.starts_with(&format!("{entry}/"))
            }
        }
    });
    (!shipped).then(|| "a file the package does not ship (see `include` in its Cargo.toml)".into())
}

/// The line with `[`, `]`, `(` and `)` inside code spans replaced, so that
/// code is never read as a link while labels keep their text.
fn mask_code_spans(line: &str) -> String {
    let chars: Vec<char> = line.chars().collect();
    let mut out = String::with_capacity(line.len());
    let mut i = 0;
    while i < chars.len() {
        if chars[i] != '`' {
            out.push(chars[i]);
            i += 1;
            continue;
        }
        let run = chars[i..].iter().take_while(|&&c| c == '`').count();
        let body = i + run;
        let close = (body..chars.len()).find(|&j| {
            chars[j..].iter().take_while(|&&c| c == '`').count() == run
                && (j == 0 || chars[j - 1] != '`')
        });
        let Some(close) = close else {
            out.extend(&chars[i..body]);
            i = body;
            continue;
        };
        out.extend(&chars[i..body]);
        for &c in &chars[body..close] {
            out.push(if "[]()".contains(c) { '_' } else { c });
        }
        out.extend(&chars[close..close + run]);
        i = close + run;
    }
    out
}

/// `[label]: target` at the start of a line.
fn reference_definition(line: &str) -> Option<(&str, &str)> {
    let rest = line.strip_prefix('[')?;
    let (label, rest) = rest.split_once("]:")?;
    let target = rest.split_whitespace().next()?;
    Some((label, target.trim_matches(['<', '>'])))
}

fn normalize_label(label: &str) -> String {
    label
        .split_whitespace()
        .collect::<Vec<_>>()
        .join(" ")
        .to_lowercase()
}

/// The anchor that rustdoc, and the registry's and repository browsers'
/// renderers, give a heading.
fn slug(heading: &str) -> String {
    heading
        .trim()
        .chars()
        .filter_map(|c| match c {
            c if c.is_alphanumeric() || c == '-' || c == '_' => Some(c.to_ascii_lowercase()),
            c if c.is_whitespace() => Some('-'),
            _ => None,
        })
        .collect()
}

/// The index of the bracket that closes the one at `open`.
fn matching(chars: &[char], open: usize, left: char, right: char) -> Option<usize> {
    if chars.get(open) != Some(&left) {
        return None;
    }
    let mut depth = 0;
    for (i, &c) in chars.iter().enumerate().skip(open) {
        if c == '\n' && i > open && chars.get(i + 1) == Some(&'\n') {
            return None;
        }
        if c == left {
            depth += 1;
        } else if c == right {
            depth -= 1;
            if depth == 0 {
                return Some(i);
            }
        }
    }
    None
}

/// The `include` list of a package manifest.
fn include_list(manifest: &str) -> Vec<String> {
    let start = manifest
        .find("include = [")
        .expect("the manifest has an include list");
    let list = &manifest[start..];
    let list = &list[..list.find(']').expect("the include list is closed")];
    list.split('"')
        .skip(1)
        .step_by(2)
        .map(str::to_string)
        .collect()
}

#[test]
fn crate_pages_link_only_to_what_every_renderer_finds() {
    let vexil = Path::new(env!("CARGO_MANIFEST_DIR"));
    for root in [vexil.to_path_buf(), vexil.join("../vexil_macros")] {
        let read = |name: &str| std::fs::read_to_string(root.join(name)).unwrap();
        let (markdown, manifest) = (read("README.md"), read("Cargo.toml"));
        let page = Page {
            markdown: &markdown,
            root: &root,
            include: &include_list(&manifest),
            crate_docs: read("src/lib.rs").contains(r#"include_str!("../README.md")"#),
        };
        let faults = link_faults(&page);
        assert!(
            faults.is_empty(),
            "{}/README.md:\n{}",
            root.display(),
            faults.join("\n")
        );
    }
}

#[test]
fn the_crate_page_names_the_minimum_rust_version() {
    let workspace = include_str!("../../Cargo.toml");
    let version = workspace
        .lines()
        .find_map(|line| line.strip_prefix("rust-version = "))
        .expect("the workspace sets rust-version")
        .trim_matches('"');
    let requirement = format!("Rust {version} or later");
    assert!(
        include_str!("../README.md").contains(&requirement),
        "README.md does not say {requirement:?}"
    );
}

/// The cell in `column` of the README table row whose first cell is `key`.
fn table_cell<'a>(markdown: &'a str, key: &str, column: usize) -> &'a str {
    let row = markdown
        .lines()
        .find(|line| line.starts_with(&format!("| {key} |")))
        .unwrap_or_else(|| panic!("no table row for {key}"));
    row.split(" | ")
        .nth(column)
        .expect("the row has the column")
        .trim()
}

/// The text of the list item that starts with `start`, up to the next item.
fn list_item(markdown: &str, start: &str) -> String {
    let mut lines = markdown.lines().skip_while(|line| !line.starts_with(start));
    let first = lines.next().unwrap_or_else(|| panic!("no item {start}"));
    let mut text = first.to_string();
    for line in lines.take_while(|line| line.starts_with("  ")) {
        text.push(' ');
        text.push_str(line);
    }
    words(&text)
}

fn words(text: &str) -> String {
    text.split_whitespace().collect::<Vec<_>>().join(" ")
}

#[test]
fn the_readme_says_what_the_derive_pages_say() {
    // (item of the README's attribute table, derive page, the page's item)
    let cases = [(
        "`use_phf`",
        include_str!("../docs/EnumString.md"),
        "- `#[vexil(use_phf)]`:",
    )];
    let readme = include_str!("../README.md");
    for (item, page, page_item) in cases {
        let page_text = list_item(page, page_item);
        for sentence in table_cell(readme, item, 1).split(". ") {
            let sentence = words(sentence.trim_end_matches('.'));
            assert!(
                page_text.contains(&sentence),
                "the README says of {item} what its derive page does not:\n  {sentence}\n\
                 the page says:\n  {page_text}"
            );
        }
    }
}

/// The names in every `#[derive(...)]` of a Rust source, paths cut to their last segment.
fn derived_names(source: &str) -> HashSet<String> {
    let mut names = HashSet::new();
    for attribute in source.split("#[derive(").skip(1) {
        let list = &attribute[..attribute.find(")]").expect("a closed derive list")];
        for name in list.split(',') {
            let name = name.trim().rsplit("::").next().unwrap_or_default();
            if !name.is_empty() {
                names.insert(name.to_string());
            }
        }
    }
    names
}

#[test]
fn the_fixtures_of_every_derive_use_every_derive() {
    let macros = include_str!("../../vexil_macros/src/lib.rs");
    let registered: Vec<&str> = macros
        .lines()
        .filter_map(|line| line.strip_prefix("#[proc_macro_derive("))
        .map(|rest| rest.split([',', ')']).next().unwrap_or_default().trim())
        .collect();
    assert!(registered.len() >= 18, "derives found: {registered:?}");

    // The crate the minimum Rust version builds (see the README's requirements),
    // and the one built without std.
    let msrv = include_str!("fixtures/msrv/src/lib.rs");
    let fixtures = [
        ("fixtures/msrv", msrv),
        (
            "fixtures/no_std",
            include_str!("fixtures/no_std/src/lib.rs"),
        ),
    ];
    for (fixture, source) in fixtures {
        let used = derived_names(source);
        let missing: Vec<_> = registered
            .iter()
            .filter(|name| !used.contains(**name))
            .collect();
        assert!(missing.is_empty(), "{fixture} does not derive {missing:?}");
    }

    // The list the minimum-Rust crate prints the length of.
    let list = msrv
        .split("pub const DERIVES: &[&str] = &[")
        .nth(1)
        .and_then(|rest| rest.split("];").next())
        .expect("fixtures/msrv lists its derives in DERIVES");
    let mut listed: Vec<&str> = list
        .split(',')
        .map(|name| name.trim().trim_matches('"'))
        .filter(|name| !name.is_empty())
        .collect();
    let mut registered = registered;
    listed.sort_unstable();
    registered.sort_unstable();
    assert_eq!(listed, registered, "fixtures/msrv: DERIVES");
}

#[test]
fn the_derive_pages_have_no_ignored_doctests() {
    // A block rustdoc does not run (a signature, say) is `text`: an ignored
    // doctest is listed as such in every test run, as if a test were skipped.
    let docs = Path::new(env!("CARGO_MANIFEST_DIR")).join("docs");
    let mut faults = Vec::new();
    for entry in std::fs::read_dir(&docs).unwrap() {
        let path = entry.unwrap().path();
        let page = std::fs::read_to_string(&path).unwrap();
        for (number, line) in page.lines().enumerate() {
            let fence = line.trim_start().trim_start_matches('`');
            if line.trim_start().starts_with("```") && fence.split(',').any(|tag| tag == "ignore") {
                faults.push(format!("{}:{}: {line}", path.display(), number + 1));
            }
        }
    }
    assert!(
        faults.is_empty(),
        "ignored doctests:\n{}",
        faults.join("\n")
    );
}

#[test]
fn every_item_behind_a_feature_says_so_on_docs_rs() {
    // The items of the crate root that a feature gates, unless hidden, carry
    // the label that docs.rs shows (it builds with `--cfg docsrs`).
    let source = include_str!("../src/lib.rs");
    let lines: Vec<&str> = source.lines().collect();
    let mut faults = Vec::new();
    for (i, line) in lines.iter().enumerate() {
        let Some(feature) = line
            .strip_prefix("#[cfg(feature = \"")
            .and_then(|rest| rest.strip_suffix("\")]"))
        else {
            continue;
        };
        let attributes: Vec<&str> = lines[i + 1..]
            .iter()
            .take_while(|line| line.starts_with("#["))
            .copied()
            .collect();
        let item = lines.get(i + 1 + attributes.len()).copied().unwrap_or("");
        let public = item.starts_with("pub ") || item.starts_with("impl");
        if !public || attributes.contains(&"#[doc(hidden)]") {
            continue;
        }
        let label = format!("#[cfg_attr(docsrs, doc(cfg(feature = \"{feature}\")))]");
        if !attributes.contains(&label.as_str()) {
            faults.push(format!("src/lib.rs:{}: {item}", i + 1));
        }
    }
    assert!(
        faults.is_empty(),
        "without a feature label:\n{}",
        faults.join("\n")
    );
}

#[test]
fn every_kind_of_broken_link_is_reported() {
    let root = Path::new(env!("CARGO_MANIFEST_DIR"));
    let include = include_list(include_str!("../Cargo.toml"));
    let cases = [
        (
            "[`EnumString`]\n\n[`EnumString`]: derive@EnumString",
            "rustdoc-only",
        ),
        ("[the trait](trait@EnumCount)", "rustdoc-only"),
        ("see [`vexil::EnumCount`]", "no link definition"),
        ("see [`EnumCount`][count]", "no link definition"),
        ("[benchmarks](../bench/README.md)", "leaves the package"),
        ("[tests](tests/ui.rs)", "does not ship"),
        ("[notes](docs/Missing.md)", "no such file"),
        ("## Derives\n\n[the list](#derive-list)", "no heading"),
        ("[MIT](LICENSE-MIT) on the crate docs", "resolves against"),
    ];
    for (markdown, expected) in cases {
        let faults = link_faults(&Page {
            markdown,
            root,
            include: &include,
            crate_docs: markdown.ends_with("on the crate docs"),
        });
        assert!(
            faults.len() == 1 && faults[0].contains(expected),
            "{markdown:?}: expected one fault about {expected:?}, got {faults:?}"
        );
    }

    let fine = "\
## Case styles and `VARIANTS`

[styles](#case-styles-and-variants), [a page](https://docs.rs/vexil), [MIT](LICENSE-MIT),
[`EnumTable`], [derive docs](docs/EnumTable.md), `[not, a](link)`.

```rust
let first = [`not a link`](derive@X);
```

[`EnumTable`]: https://docs.rs/vexil/latest/vexil/derive.EnumTable.html
";
    let faults = link_faults(&Page {
        markdown: fine,
        root,
        include: &include,
        crate_docs: false,
    });
    assert!(faults.is_empty(), "{faults:?}");
}
