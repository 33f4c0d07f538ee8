//! Compiles the C++ core into a static library linked into the macro crate.
//!
//! The sources are found by walking `core/src`, so there is no list to keep in
//! step with the tree. They are compiled as a few unity units: generated files
//! in `OUT_DIR`, each `#include`-ing a group of sources, so the standard headers
//! and the templates all files share are parsed and instantiated once per unit
//! instead of once per file. There is one unit per job cargo grants (no more
//! than the amount of source makes worthwhile), the groups are balanced by
//! the words of their code, and the units compile in parallel threads. A unit
//! whose inputs have not changed since the last run is not compiled again; a
//! changed one is compiled as two halves when cargo's other jobs would idle.
//!
//! Every source must therefore also compile next to the others: a name two
//! files both define at file scope breaks the unit that holds both, and the
//! build says so.

use std::collections::hash_map::DefaultHasher;
use std::env;
use std::fs;
use std::hash::{Hash, Hasher};
use std::io;
use std::path::{Path, PathBuf};
use std::process;
use std::thread;

const CORE: &str = "core/src";

/// Below this many words of code a unit of its own saves less by running in
/// parallel than it costs to parse the standard headers once more.
const MIN_UNIT_WORDS: u64 = 1750;

/// What the core needs from the compiler and its standard library, checked in
/// one tiny compile before the real ones.
const PROBE: &str = r#"#if defined(_MSVC_LANG)
#define VEXIL_LANG _MSVC_LANG
#else
#define VEXIL_LANG __cplusplus
#endif
#if VEXIL_LANG <= 201703L
#error "C++20 is not enabled"
#endif
#include <version>
#if !defined(__cpp_lib_starts_ends_with)
#error "the standard library lacks C++20's starts_with"
#endif
struct Probe {
  template <unsigned long N> consteval Probe(const char (&)[N]) {}
};
constexpr Probe probe("vexil");
"#;

fn main() {
    let src = Path::new(CORE);
    let out = PathBuf::from(env::var_os("OUT_DIR").expect("cargo sets OUT_DIR"));

    // The probe gets a `Build` of its own, so that the real one still reports
    // the environment variables it reads (which only a first read does) and
    // a failed probe prints nothing besides its message.
    check_compiler(
        configured(src).cargo_metadata(false).cargo_warnings(false),
        &out,
    );
    let mut build = configured(src);
    let compiler = build.get_compiler();

    // MSVC keeps the profile's optimisation level: it has not been measured
    // there. Elsewhere the level is the one measured to pay off, whatever the
    // user's profile (cargo builds proc-macro crates at opt-level 0): GCC's
    // -Og compiles in a tenth more time than its -O0 and runs the derives five
    // times as fast; clang's -Og is its -O1, which triples its compile time.
    if !compiler.is_like_msvc() {
        build.opt_level_str(if compiler.is_like_clang() { "0" } else { "g" });
    }
    // GCC at -Og, measured on the whole core: the two inlinings of -O2 leave
    // fewer functions to compile (2% less compile time) and run the derives
    // 16% faster; the first four passes turned off cost 7% of the compile
    // time and win back 2% of the run time, the next six 4.5% and 2.4%.
    if compiler.is_like_gnu() {
        for flag in [
            "-finline-small-functions",
            "-finline-functions-called-once",
            "-fno-forward-propagate",
            "-fno-cprop-registers",
            "-fno-guess-branch-probability",
            "-fno-dce",
            "-fno-tree-ccp",
            "-fno-tree-fre",
            "-fno-ipa-pure-const",
            "-fno-reorder-blocks",
            "-fno-combine-stack-adjustments",
            "-fno-shrink-wrap",
        ] {
            build.flag(flag);
        }
    }

    println!("cargo:rerun-if-changed={}", src.display());
    let mut files = Vec::new();
    walk(src, &mut files);
    sort_paths(&mut files);
    // Plain loops rather than iterator chains and closures here and below:
    // each is generic code this script's own compile has to generate.
    //
    // `shared` holds everything that, changed, invalidates every unit: the
    // headers and the command line.
    let mut sources = Vec::new();
    let mut words = Vec::new();
    let mut shared = DefaultHasher::new();
    for file in &files {
        println!("cargo:rerun-if-changed={}", file.display());
        if file.extension().is_some_and(|e| e == "cpp") {
            words.push(code_words(file));
            sources.push(file.clone());
        } else if file.extension().is_some() {
            fs::read(file).unwrap_or_default().hash(&mut shared);
        }
    }
    format!("{:?}", build.get_compiler().to_command()).hash(&mut shared);

    let jobs = match env::var("NUM_JOBS") {
        Ok(j) => j.parse().unwrap_or(1),
        Err(_) => 1,
    };
    let mut total = 0;
    let mut all = Vec::new();
    for (i, w) in words.iter().enumerate() {
        total += w;
        all.push(i);
    }
    let useful = usize::try_from(total / MIN_UNIT_WORDS).unwrap_or(usize::MAX);
    let groups = partition(&words, &all, jobs.min(useful).max(1));

    // A unit is compiled whole or, when what changed leaves some of cargo's
    // jobs idle, as two halves in parallel, so that a rebuild after editing
    // one source takes about half as long as the clean compile. Each unit,
    // whole or half, is reused for as long as its inputs stay the same.
    let mut units = Vec::new();
    let mut stale = Vec::new();
    for (i, group) in groups.iter().enumerate() {
        let whole = Unit::write(&out, i.to_string(), group, &sources, &shared);
        if whole.reusable().is_some() {
            units.push(whole);
        } else {
            stale.push(whole);
        }
    }
    let split = stale.len() < jobs;
    for whole in stale {
        if !split || whole.members.len() < 2 {
            units.push(whole);
            continue;
        }
        let halves = partition(&words, &whole.members, 2);
        for (half, suffix) in halves.iter().zip(["a", "b"]) {
            let name = format!("{}{suffix}", whole.name);
            units.push(Unit::write(&out, name, half, &sources, &shared));
        }
    }
    let results = thread::scope(|s| {
        let mut handles = Vec::new();
        for unit in &units {
            handles.push(s.spawn(|| unit.compile(&build)));
        }
        let mut results = Vec::new();
        for handle in handles {
            results.push(handle.join().expect("a compile thread panicked"));
        }
        results
    });

    let mut objects = Vec::new();
    let mut failed = false;
    for (unit, result) in units.iter().zip(results) {
        match result {
            Ok(objs) => objects.extend(objs),
            Err(e) => {
                failed = true;
                explain_failure(unit, &sources, &e, &compiler);
            }
        }
    }
    if failed {
        process::exit(1);
    }

    if !link_directly(&build, &out, &objects) {
        build.objects(objects).compile("vexil_core");
    }
}

/// Links the objects as they are, on Linux, and returns whether it did.
/// Archiving them, as cc does, runs `ar` twice, and each run loads every
/// linker plugin installed: with clang's packages that is several LLVM
/// libraries, a tenth of a second on the build's critical path. cc still
/// writes the link lines, the C++ standard library's among them, for an
/// archive without members.
fn link_directly(build: &cc::Build, out: &Path, objects: &[PathBuf]) -> bool {
    if env::var("CARGO_CFG_TARGET_OS").as_deref() != Ok("linux") {
        return false;
    }
    let mut names = Vec::new();
    for object in objects {
        match object.strip_prefix(out).ok().and_then(|name| name.to_str()) {
            Some(name) => names.push(name),
            None => return false,
        }
    }
    let empty = out.join("libvexil_core.a");
    if fs::write(&empty, b"!<arch>\n").is_err() {
        return false;
    }
    // The objects first: a library the link lines name must follow what uses it.
    for name in names {
        println!("cargo:rustc-link-lib=static:+verbatim={name}");
    }
    if let Err(e) = cc::try_emit_link_directives(build, &empty) {
        eprintln!("vexil's C++ core could not be linked: {e}");
        process::exit(1);
    }
    true
}

/// A `Build` for the core, before the flags that depend on the compiler.
fn configured(src: &Path) -> cc::Build {
    let mut build = cc::Build::new();
    build
        .cpp(true)
        .std("c++20")
        .include(src)
        // Debug info nearly doubles the core's compile time and only helps
        // someone debugging the core, who can add it through CXXFLAGS.
        .debug(false)
        // The core's own builds keep it free of warnings, with -Werror. In a
        // user's build a warning helps no one, costs 2% of the compile, and
        // would stop a build whose CXXFLAGS hold -Werror.
        .warnings(false);
    build
}

/// The identifiers and keywords of `file` outside comments and literals
/// (template texts are lexed at run time, not compiled): what the units are
/// balanced by. Over the core's files this predicts compile time better than
/// lines, which count a row of a Unicode table like a line of templated code.
fn code_words(file: &Path) -> u64 {
    let text = fs::read(file).unwrap_or_default();
    let is_word = |b: u8| b.is_ascii_alphanumeric() || b == b'_';
    let mut words = 0;
    let mut i = 0;
    while i < text.len() {
        let after_word = i > 0 && is_word(text[i - 1]);
        match text[i] {
            b'/' if text.get(i + 1) == Some(&b'/') => i = skip_past(&text, i, b"\n"),
            b'/' if text.get(i + 1) == Some(&b'*') => i = skip_past(&text, i + 2, b"*/"),
            b'R' if !after_word && text.get(i + 1) == Some(&b'"') => {
                // R"delimiter( ... )delimiter"
                let open = skip_past(&text, i + 2, b"(");
                let mut close = b")".to_vec();
                close.extend_from_slice(&text[i + 2..open.max(i + 3) - 1]);
                close.push(b'"');
                i = skip_past(&text, open, &close);
            }
            quote @ (b'"' | b'\'') => {
                i += 1;
                while i < text.len() && text[i] != quote {
                    i += if text[i] == b'\\' { 2 } else { 1 };
                }
                i += 1;
            }
            b if !after_word && (b.is_ascii_alphabetic() || b == b'_') => {
                words += 1;
                while i < text.len() && is_word(text[i]) {
                    i += 1;
                }
            }
            _ => i += 1,
        }
    }
    words
}

/// The index just past the first `end` in `text` at or after `from`, or the
/// end of `text`.
fn skip_past(text: &[u8], from: usize, end: &[u8]) -> usize {
    let mut i = from;
    while i + end.len() <= text.len() {
        if &text[i..i + end.len()] == end {
            return i + end.len();
        }
        i += 1;
    }
    text.len()
}

/// Sorts a few dozen paths by insertion. The build script avoids the
/// standard sorts: each instantiates a sort's whole machinery, which made up
/// a seventh of what this script's own compile had to generate.
fn sort_paths(paths: &mut [PathBuf]) {
    for i in 1..paths.len() {
        let mut j = i;
        while j > 0 && paths[j - 1] > paths[j] {
            paths.swap(j - 1, j);
            j -= 1;
        }
    }
}

/// Splits `members` (indices of sources, in path order) into at most `n`
/// groups of about equal `words` of code: largest first (the earlier path
/// first among equals), each into the lightest group. The groups come in the
/// order of their first source, each in path order.
fn partition(words: &[u64], members: &[usize], n: usize) -> Vec<Vec<usize>> {
    const UNASSIGNED: usize = usize::MAX;
    let mut group_of = vec![UNASSIGNED; members.len()];
    let mut load = vec![0u64; n];
    for _ in 0..members.len() {
        let mut largest = UNASSIGNED;
        for i in 0..members.len() {
            if group_of[i] == UNASSIGNED
                && (largest == UNASSIGNED || words[members[i]] > words[members[largest]])
            {
                largest = i;
            }
        }
        let mut lightest = 0;
        for g in 1..n {
            if load[g] < load[lightest] {
                lightest = g;
            }
        }
        group_of[largest] = lightest;
        load[lightest] += words[members[largest]];
    }
    let mut number = vec![UNASSIGNED; n];
    let mut groups: Vec<Vec<usize>> = Vec::new();
    for i in 0..members.len() {
        let group = group_of[i];
        if number[group] == UNASSIGNED {
            number[group] = groups.len();
            groups.push(Vec::new());
        }
        groups[number[group]].push(members[i]);
    }
    groups
}

/// One generated unity file and the record of its last successful compile.
struct Unit {
    name: String,
    file: PathBuf,
    /// Indices of its sources.
    members: Vec<usize>,
    stamp: PathBuf,
    key: String,
}

impl Unit {
    /// Writes the unity file of `members` as unit `name` in `out`; `shared`
    /// holds what every unit depends on.
    fn write(
        out: &Path,
        name: String,
        members: &[usize],
        sources: &[PathBuf],
        shared: &DefaultHasher,
    ) -> Unit {
        let mut key = shared.clone();
        let mut text =
            String::from("// Generated by vexil_macros/build.rs: one unity unit of the core.\n");
        for &i in members {
            let path = match fs::canonicalize(&sources[i]) {
                Ok(path) => path,
                Err(e) => fail("resolving", &sources[i], &e),
            };
            text.push_str(&format!(
                "#include \"{}\"\n",
                path.display().to_string().replace('\\', "/")
            ));
            fs::read(&path).unwrap_or_default().hash(&mut key);
        }
        text.hash(&mut key);
        let file = out.join(format!("vexil_unit_{name}.cpp"));
        if fs::read_to_string(&file).ok().as_deref() != Some(text.as_str()) {
            if let Err(e) = fs::write(&file, text) {
                fail("writing", &file, &e);
            }
        }
        Unit {
            file,
            members: members.to_vec(),
            stamp: out.join(format!("vexil_unit_{name}.stamp")),
            key: format!("{:016x}", key.finish()),
            name,
        }
    }
    /// The unit's objects: those of the last compile when nothing it depends
    /// on has changed since, else freshly compiled ones.
    fn compile(&self, build: &cc::Build) -> Result<Vec<PathBuf>, cc::Error> {
        if let Some(objects) = self.reusable() {
            return Ok(objects);
        }
        let _ = fs::remove_file(&self.stamp);
        let objects = build.clone().file(&self.file).try_compile_intermediates()?;
        let mut record = self.key.clone();
        for object in &objects {
            record.push('\n');
            record.push_str(&object.display().to_string());
        }
        // Without the record the unit is only compiled again next time.
        let _ = fs::write(&self.stamp, record);
        Ok(objects)
    }

    fn reusable(&self) -> Option<Vec<PathBuf>> {
        let record = fs::read_to_string(&self.stamp).ok()?;
        let mut lines = record.lines();
        if lines.next()? != self.key {
            return None;
        }
        let mut objects = Vec::new();
        for line in lines {
            let object = PathBuf::from(line);
            if !object.is_file() {
                return None;
            }
            objects.push(object);
        }
        Some(objects)
    }
}

/// Says why `unit` failed to compile, below the compiler's errors. When each
/// of its files compiles on its own, two of them define the same name at file
/// scope, and the message says so.
fn explain_failure(unit: &Unit, sources: &[PathBuf], error: &cc::Error, compiler: &cc::Tool) {
    // The checks run side by side, as processes.
    let mut checks = Vec::new();
    for &i in &unit.members {
        let mut check = syntax_check(compiler, &sources[i]);
        check
            .stdout(process::Stdio::null())
            .stderr(process::Stdio::null());
        checks.push((i, check.spawn()));
    }
    let mut broken = Vec::new();
    for (i, check) in checks {
        let compiles = match check {
            Ok(mut child) => child.wait().is_ok_and(|status| status.success()),
            Err(_) => false,
        };
        if !compiles {
            broken.push(sources[i].display().to_string());
        }
    }
    if !broken.is_empty() {
        eprintln!(
            "vexil's C++ core failed to compile, in {} (the compiler's errors are above).",
            broken.join(", ")
        );
    } else if unit.members.len() > 1 {
        eprintln!(
            "vexil's C++ core: its files compile one by one but not together in one unity unit, \
             so two of them define the same name at file scope (the compiler's error above names \
             both). Give file-local helpers names no other file of the core uses."
        );
    } else {
        eprintln!("vexil's C++ core failed to compile: {error}");
    }
}

/// The command that runs `compiler` on `file` for its diagnostics only, with
/// every flag the real compile uses.
fn syntax_check(compiler: &cc::Tool, file: &Path) -> process::Command {
    let mut cmd = compiler.to_command();
    cmd.arg(if compiler.is_like_msvc() {
        "/Zs"
    } else {
        "-fsyntax-only"
    });
    cmd.arg(file);
    cmd
}

/// Stops the build: something the build needs to read or write failed.
fn fail(doing: &str, path: &Path, error: &io::Error) -> ! {
    panic!("{doing} {}: {error}", path.display())
}

/// Returns when a tiny compile shows that the compiler `build` uses exists and
/// accepts the C++20 the core is written in. Otherwise the build stops with
/// one message that says what is missing and what to do.
fn check_compiler(build: &cc::Build, out: &Path) {
    let problem = match build.try_get_compiler() {
        Err(e) => format!("no compiler could be found ({e})"),
        Ok(compiler) => {
            let probe = out.join("vexil_probe.cpp");
            if let Err(e) = fs::write(&probe, PROBE) {
                fail("writing", &probe, &e);
            }
            let name = compiler.path().display().to_string();
            match syntax_check(&compiler, &probe).output() {
                Ok(o) if o.status.success() => return,
                Ok(o) => {
                    let stderr = String::from_utf8_lossy(&o.stderr);
                    let said = compiler_words(first_error(&stderr));
                    format!("`{name}` does not accept C++20 ({said})")
                }
                Err(e) if e.kind() == io::ErrorKind::NotFound => {
                    format!("`{name}` was not found")
                }
                Err(e) => format!("`{name}` could not be run ({e})"),
            }
        }
    };
    eprintln!(
        "vexil needs a C++20 compiler to build its derive macros: {problem}.\n\
         It builds with g++ 11 or later, clang++ 13 or later, or MSVC 19.29 or later \
         (Visual Studio 2019 16.11).\n\
         Install one, or point CXX at one, for example `CXX=clang++ cargo build`."
    );
    process::exit(1);
}

/// The first line of `stderr` that mentions an error, else its first line
/// that is not blank.
fn first_error(stderr: &str) -> &str {
    let mut first = None;
    for line in stderr.lines() {
        if line.contains("error") {
            return line;
        }
        if first.is_none() && !line.trim().is_empty() {
            first = Some(line);
        }
    }
    first.unwrap_or("it gave no message")
}

/// The compiler's own words in an error line, without the probe's path.
fn compiler_words(line: &str) -> &str {
    let Some(at) = line.find("error") else {
        return line.trim();
    };
    let rest = &line[at..];
    match rest.find(": ") {
        Some(colon) => rest[colon + 2..].trim(),
        None => rest.trim(),
    }
}

/// Appends every file under `dir` to `out`, descending into subdirectories.
fn walk(dir: &Path, out: &mut Vec<PathBuf>) {
    let entries = match fs::read_dir(dir) {
        Ok(entries) => entries,
        Err(e) => fail("reading", dir, &e),
    };
    for entry in entries {
        let path = match entry {
            Ok(entry) => entry.path(),
            Err(e) => fail("reading", dir, &e),
        };
        if path.is_dir() {
            println!("cargo:rerun-if-changed={}", path.display());
            walk(&path, out);
        } else {
            out.push(path);
        }
    }
}
