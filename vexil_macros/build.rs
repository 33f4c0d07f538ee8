//! Compiles the C++ core into a static library linked into the macro crate.
//!
//! On Unix-like hosts the compiler is run directly: the one the `CXX`
//! variables name (`CXX_<target>`, `HOST_CXX`, `CXX`, as the cc crate reads
//! them), else `c++`, with the `CXXFLAGS` variables added last, and the C++
//! standard library `CXXSTDLIB` names, else the platform's. Elsewhere, MSVC
//! above all, the cc crate finds the compiler and the environment it needs,
//! and archives the objects; it is not built at all on Unix-like hosts, where
//! its compile would be most of this script's time.
//!
//! The sources are found by walking `core/src`, so there is no list to keep in
//! step with the tree. They are compiled as a few unity units: generated files
//! in `OUT_DIR`, each `#include`-ing a group of sources, so the standard headers
//! and the templates all files share are parsed and instantiated once per unit
//! instead of once per file. There is one unit per job cargo grants but one,
//! which is left to the rest of the user's build (and no more units than the
//! amount of source makes worthwhile); the groups are balanced by the words
//! of their code, and the units compile side by side. A unit
//! whose inputs have not changed since the last run is not compiled again; a
//! changed one is compiled as two halves when cargo's other jobs would idle.
//!
//! Every source must therefore also compile next to the others: a name two
//! files both define at file scope breaks the unit that holds both, and the
//! build says so.

use std::collections::hash_map::DefaultHasher;
use std::env;
use std::ffi::OsString;
use std::fs;
use std::hash::{Hash, Hasher};
use std::io;
use std::path::{Path, PathBuf};
use std::process::{self, Child, Command, Stdio};

const CORE: &str = "core/src";

/// Below this many words of code a unit of its own saves less by running in
/// parallel than it costs to parse the standard headers once more.
const MIN_UNIT_WORDS: u64 = 1750;

/// What the core needs from the compiler and its standard library, checked in
/// one tiny compile beside the real ones, and consulted when they fail.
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
    let compiler = match find_compiler(src, &out) {
        Ok(compiler) => compiler,
        Err(problem) => needs_compiler(&problem),
    };
    yield_to_the_build();
    let probe = Probe::start(&compiler, &out);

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
    format!("{:?}", compiler.command()).hash(&mut shared);

    let jobs: usize = match env::var("NUM_JOBS") {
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
    // In a project that builds serde and thiserror, on 2 cores, one unit
    // per job made vexil's extra clean-build time 2.6 s against 0.9 s with
    // one unit: the second competed with the project's longest chain (its
    // syn, then its derives), while one fits beside it.
    let parallel = jobs.saturating_sub(1).max(1);
    let groups = partition(&words, &all, parallel.min(useful).max(1));

    // A unit is compiled whole or, when what changed leaves some of cargo's
    // jobs idle, as two halves in parallel, so that a rebuild after editing
    // one source takes about half as long as the clean compile. Each unit,
    // whole or half, is reused for as long as its inputs stay the same.
    let mut units = Vec::new();
    let mut stale = Vec::new();
    for (i, group) in groups.iter().enumerate() {
        let whole = Unit::write(&out, i.to_string(), group, &sources, &shared);
        if whole.reusable() {
            units.push(whole);
        } else {
            stale.push(whole);
        }
    }
    let split = stale.len() < parallel;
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

    let mut running = Vec::new();
    for unit in &units {
        running.push(unit.start(&compiler));
    }
    let mut failed = Vec::new();
    for (unit, started) in units.iter().zip(running) {
        if let Err(e) = unit.finish(started) {
            failed.push((unit, e));
        }
    }
    let verdict = probe.verdict(&compiler);
    if !failed.is_empty() {
        // A compiler without the C++20 the core needs explains every failure.
        if let Err(problem) = verdict {
            needs_compiler(&problem);
        }
        for (unit, error) in failed {
            explain_failure(unit, &sources, &error, &compiler);
        }
        process::exit(1);
    }
    let mut objects = Vec::new();
    for unit in &units {
        objects.push(unit.object.clone());
    }
    link(src, &out, &objects, &compiler);
}

/// A C++ compiler and the arguments every compile of the core passes it.
struct Compiler {
    program: OsString,
    args: Vec<OsString>,
    /// The variables it needs set (MSVC's).
    env: Vec<(OsString, OsString)>,
    msvc: bool,
}

/// The compilers whose optimisation has been measured.
#[derive(Clone, Copy, PartialEq)]
enum Family {
    Gnu,
    Clang,
    Other,
}

impl Compiler {
    fn command(&self) -> Command {
        let mut cmd = Command::new(&self.program);
        cmd.args(&self.args);
        for (key, value) in &self.env {
            cmd.env(key, value);
        }
        cmd
    }

    fn name(&self) -> String {
        Path::new(&self.program).display().to_string()
    }

    /// The command that runs the compiler on `file` for its diagnostics
    /// only, with every flag the real compile uses.
    fn syntax_check(&self, file: &Path) -> Command {
        let mut cmd = self.command();
        cmd.arg(if self.msvc { "/Zs" } else { "-fsyntax-only" });
        cmd.arg(file);
        cmd
    }
}

/// The flags that set the core's optimisation, whatever the user's profile
/// (cargo builds proc-macro crates at opt-level 0); MSVC and unknown
/// compilers keep their own defaults, not having been measured.
///
/// GCC's -Og compiles in a tenth more time than its -O0 and runs the derives
/// five times as fast. At -Og, measured on the whole core: the two inlinings
/// of -O2 leave fewer functions to compile (2% less compile time) and run the
/// derives 16% faster; the first four passes turned off cost 7% of the
/// compile time and win back 2% of the run time, the next six 4.5% and 2.4%.
/// clang's -Og is its -O1, which runs the derives 3.7 times as fast as its
/// -O0 but compiles the core in 5 times the CPU time (7.5 s against 1.4 s);
/// -O1 without inlining still takes 3 times as long, for 1.5 times the
/// speed. That is seconds on every user's clean build, against a tenth of a
/// second on a check of 50 enums that each derive sixteen of the derives, so
/// clang stays at -O0.
fn optimisation(family: Family) -> &'static [&'static str] {
    match family {
        Family::Gnu => &[
            "-Og",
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
        ],
        Family::Clang => &["-O0"],
        Family::Other => &[],
    }
}

/// Lowers the priority of this script and of the compiles it starts, so that
/// where cores are short the rest of the user's build goes first and the
/// core's compile takes the time it leaves idle: the longest chain of most
/// projects (syn, then the derives built on it) does not wait for it.
#[cfg(unix)]
fn yield_to_the_build() {
    extern "C" {
        fn nice(increment: i32) -> i32;
    }
    // SAFETY: `nice` only changes this process's scheduling priority; its
    // result (the new priority, or -1 with errno set) needs no check: a
    // process that keeps its priority still builds.
    unsafe {
        nice(10);
    }
}

#[cfg(not(unix))]
fn yield_to_the_build() {}

/// The compiler, run directly: `CXX` may hold a program and its first
/// arguments (`ccache g++`), or a path with spaces in it.
#[cfg(unix)]
fn find_compiler(src: &Path, out: &Path) -> Result<Compiler, String> {
    let mut words = Vec::new();
    if let Some(cxx) = target_var("CXX") {
        if Path::new(&cxx).is_file() {
            words.push(cxx);
        } else {
            for word in cxx.to_string_lossy().split_ascii_whitespace() {
                words.push(word.into());
            }
        }
    }
    if words.is_empty() {
        words.push("c++".into());
    }
    let program = words.remove(0);
    let mut compiler = Compiler {
        program,
        args: words,
        env: Vec::new(),
        msvc: false,
    };
    let family = family(&compiler, out)?;
    compiler.args.push("-std=c++20".into());
    compiler.args.push("-I".into());
    compiler.args.push(src.into());
    // The objects end up in the macro crate, a shared library.
    compiler.args.push("-fPIC".into());
    for flag in optimisation(family) {
        compiler.args.push(flag.into());
    }
    // The user's flags last, so that they win: debug information, say,
    // which nearly doubles the core's compile time and only helps someone
    // debugging the core. The core's own builds keep it free of warnings,
    // so a user's build asks for none.
    for flag in target_flags("CXXFLAGS") {
        compiler.args.push(flag.into());
    }
    Ok(compiler)
}

/// Which compiler `compiler` is, from the macros it predefines.
#[cfg(unix)]
fn family(compiler: &Compiler, out: &Path) -> Result<Family, String> {
    let file = out.join("vexil_family.cpp");
    if let Err(e) = fs::write(&file, "vexil_family __clang__ __GNUC__\n") {
        fail("writing", &file, &e);
    }
    let output = match compiler.command().arg("-E").arg(&file).output() {
        Ok(output) => output,
        Err(e) => return Err(not_run(compiler, &e)),
    };
    let text = String::from_utf8_lossy(&output.stdout);
    for line in text.lines() {
        if let Some(names) = line.strip_prefix("vexil_family ") {
            return Ok(if !names.starts_with("__clang__") {
                Family::Clang
            } else if !names.ends_with("__GNUC__") {
                Family::Gnu
            } else {
                Family::Other
            });
        }
    }
    // Not a compiler that preprocesses as these do: the probe says why.
    Ok(Family::Other)
}

/// The first of the variables cc users set for `name` on this target:
/// `name_<target>`, `name_<target with underscores>`, `HOST_name`, `name`.
#[cfg(unix)]
fn target_var(name: &str) -> Option<OsString> {
    let mut found = None;
    for var in target_vars(name) {
        println!("cargo:rerun-if-env-changed={var}");
        if found.is_none() {
            found = env::var_os(&var);
        }
    }
    found
}

/// The words of all of those variables, the most general first.
#[cfg(unix)]
fn target_flags(name: &str) -> Vec<String> {
    let mut flags = Vec::new();
    let mut vars = target_vars(name);
    vars.reverse();
    for var in vars {
        println!("cargo:rerun-if-env-changed={var}");
        if let Some(value) = env::var_os(&var) {
            for word in value.to_string_lossy().split_ascii_whitespace() {
                flags.push(word.to_string());
            }
        }
    }
    flags
}

#[cfg(unix)]
fn target_vars(name: &str) -> Vec<String> {
    let target = env::var("TARGET").unwrap_or_default();
    let underscored = target.replace(['-', '.'], "_");
    vec![
        format!("{name}_{target}"),
        format!("{name}_{underscored}"),
        format!("HOST_{name}"),
        name.to_string(),
    ]
}

/// Links the objects into the macro crate, with the C++ standard library.
/// On Linux they are linked as they are: archiving them runs `ar`, which
/// loads every linker plugin installed (with clang's packages, several LLVM
/// libraries), a tenth of a second on the build's critical path.
#[cfg(unix)]
fn link(_src: &Path, out: &Path, objects: &[PathBuf], compiler: &Compiler) {
    println!("cargo:rustc-link-search=native={}", out.display());
    let os = env::var("CARGO_CFG_TARGET_OS").unwrap_or_default();
    if os == "linux" {
        for object in objects {
            let name = object.strip_prefix(out).unwrap_or(object);
            println!("cargo:rustc-link-lib=static:+verbatim={}", name.display());
        }
    } else {
        let archive = out.join("libvexil_core.a");
        let _ = fs::remove_file(&archive);
        let ar = target_var("AR").unwrap_or_else(|| "ar".into());
        let status = Command::new(&ar)
            .arg("crs")
            .arg(&archive)
            .args(objects)
            .status();
        if !status.is_ok_and(|s| s.success()) {
            eprintln!(
                "vexil's C++ core could not be archived with `{}`; point AR at an `ar`.",
                Path::new(&ar).display()
            );
            process::exit(1);
        }
        println!("cargo:rustc-link-lib=static=vexil_core");
    }
    let stdlib = match target_var("CXXSTDLIB") {
        Some(lib) => lib.to_string_lossy().into_owned(),
        None if env::var("CARGO_CFG_TARGET_VENDOR").as_deref() == Ok("apple")
            || matches!(os.as_str(), "freebsd" | "openbsd" | "aix")
            || compiler.args.iter().any(|a| a == "-stdlib=libc++") =>
        {
            "c++".into()
        }
        None if os == "android" => "c++_shared".into(),
        None => "stdc++".into(),
    };
    if !stdlib.is_empty() {
        println!("cargo:rustc-link-lib={stdlib}");
    }
}

/// A `Build` for the core, before the flags that depend on the compiler.
#[cfg(not(unix))]
fn configured(src: &Path) -> cc::Build {
    let mut build = cc::Build::new();
    build
        .cpp(true)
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

/// The compiler cc finds, with the flags cc gives it.
#[cfg(not(unix))]
fn find_compiler(src: &Path, _out: &Path) -> Result<Compiler, String> {
    let mut build = configured(src);
    let tool = build
        .try_get_compiler()
        .map_err(|e| format!("no compiler could be found ({e})"))?;
    let family = if tool.is_like_msvc() {
        Family::Other
    } else if tool.is_like_clang() {
        Family::Clang
    } else if tool.is_like_gnu() {
        Family::Gnu
    } else {
        Family::Other
    };
    build.flag(if tool.is_like_msvc() {
        "/std:c++20"
    } else {
        "-std=c++20"
    });
    if family != Family::Other {
        build.opt_level(0);
        for flag in optimisation(family) {
            build.flag(flag);
        }
    }
    let tool = build
        .try_get_compiler()
        .map_err(|e| format!("no compiler could be found ({e})"))?;
    let mut env = Vec::new();
    for (key, value) in tool.to_command().get_envs() {
        if let Some(value) = value {
            env.push((key.to_owned(), value.to_owned()));
        }
    }
    Ok(Compiler {
        program: tool.path().into(),
        args: tool.args().to_vec(),
        env,
        msvc: tool.is_like_msvc(),
    })
}

/// Archives the objects and links them, as cc does.
#[cfg(not(unix))]
fn link(src: &Path, _out: &Path, objects: &[PathBuf], _compiler: &Compiler) {
    let mut build = configured(src);
    for object in objects {
        build.object(object);
    }
    build.compile("vexil_core");
}

/// Why `compiler` could not be started.
fn not_run(compiler: &Compiler, error: &io::Error) -> String {
    if error.kind() == io::ErrorKind::NotFound {
        format!("`{}` was not found", compiler.name())
    } else {
        format!("`{}` could not be run ({error})", compiler.name())
    }
}

/// Stops the build with one message that says what is missing and what to
/// do.
fn needs_compiler(problem: &str) -> ! {
    eprintln!(
        "vexil needs a C++20 compiler to build its derive macros: {problem}.\n\
         It builds with g++ 11 or later, clang++ 13 or later, or MSVC 19.29 or later \
         (Visual Studio 2019 16.11).\n\
         Install one, or point CXX at one, for example `CXX=clang++ cargo build`."
    );
    process::exit(1);
}

/// The tiny compile that shows whether the compiler accepts the C++20 the
/// core is written in.
struct Probe {
    child: io::Result<Child>,
    log: PathBuf,
}

impl Probe {
    fn start(compiler: &Compiler, out: &Path) -> Probe {
        let file = out.join("vexil_probe.cpp");
        if let Err(e) = fs::write(&file, PROBE) {
            fail("writing", &file, &e);
        }
        let log = out.join("vexil_probe.log");
        let child = spawn_logged(&mut compiler.syntax_check(&file), &log);
        Probe { child, log }
    }

    fn verdict(self, compiler: &Compiler) -> Result<(), String> {
        match self.child.and_then(|mut child| child.wait()) {
            Ok(status) if status.success() => Ok(()),
            Ok(_) => {
                let stderr = fs::read(&self.log).unwrap_or_default();
                let stderr = String::from_utf8_lossy(&stderr);
                let said = compiler_words(first_error(&stderr));
                Err(format!(
                    "`{}` does not accept C++20 ({said})",
                    compiler.name()
                ))
            }
            Err(e) => Err(not_run(compiler, &e)),
        }
    }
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
    object: PathBuf,
    /// The compiler's messages.
    log: PathBuf,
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
            object: out.join(format!("vexil_unit_{name}.o")),
            log: out.join(format!("vexil_unit_{name}.log")),
            members: members.to_vec(),
            stamp: out.join(format!("vexil_unit_{name}.stamp")),
            key: format!("{:016x}", key.finish()),
            name,
        }
    }

    /// Starts the compile of the unit's object, unless the object of the
    /// last compile is still good (`None`).
    fn start(&self, compiler: &Compiler) -> Option<io::Result<Child>> {
        if self.reusable() {
            return None;
        }
        let _ = fs::remove_file(&self.stamp);
        let mut cmd = compiler.command();
        if compiler.msvc {
            let mut to = OsString::from("/Fo");
            to.push(&self.object);
            cmd.arg("/c").arg(&self.file).arg(to);
        } else {
            cmd.arg("-c").arg(&self.file).arg("-o").arg(&self.object);
        }
        Some(spawn_logged(&mut cmd, &self.log))
    }

    /// Waits for the compile `start` began, and records its success.
    fn finish(&self, started: Option<io::Result<Child>>) -> Result<(), String> {
        let Some(started) = started else {
            return Ok(());
        };
        match started.and_then(|mut child| child.wait()) {
            Ok(status) if status.success() => {
                // Without the record the unit is only compiled again next time.
                let _ = fs::write(&self.stamp, &self.key);
                Ok(())
            }
            Ok(status) => Err(format!("the compiler failed ({status})")),
            Err(e) => Err(format!("the compiler could not be run ({e})")),
        }
    }

    fn reusable(&self) -> bool {
        fs::read_to_string(&self.stamp).is_ok_and(|key| key == self.key) && self.object.is_file()
    }
}

/// Starts `cmd` with both its output streams written to the file `log`:
/// MSVC writes its errors to standard output.
fn spawn_logged(cmd: &mut Command, log: &Path) -> io::Result<Child> {
    let file = fs::File::create(log)?;
    cmd.stdout(file.try_clone()?).stderr(file).spawn()
}

/// Says why `unit` failed to compile: the compiler's errors, then, when
/// each of its files compiles on its own, that two of them define the same
/// name at file scope.
fn explain_failure(unit: &Unit, sources: &[PathBuf], error: &str, compiler: &Compiler) {
    eprint!(
        "{}",
        String::from_utf8_lossy(&fs::read(&unit.log).unwrap_or_default())
    );
    // The checks run side by side.
    let mut checks = Vec::new();
    for &i in &unit.members {
        let mut check = compiler.syntax_check(&sources[i]);
        check.stdout(Stdio::null()).stderr(Stdio::null());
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

/// Stops the build: something the build needs to read or write failed.
fn fail(doing: &str, path: &Path, error: &io::Error) -> ! {
    panic!("{doing} {}: {error}", path.display())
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
