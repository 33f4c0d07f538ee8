#!/usr/bin/env bash
# Runs every check of vexil, stopping at the first that fails:
#
#   the core's unit tests (CMake + CTest), built five ways: Debug with g++,
#   -O2 with g++, with clang++, and with AddressSanitizer and
#   UndefinedBehaviorSanitizer under g++ and under clang++; the core's sources
#   as one unit; the core's formatting (clang-format); a short fuzzing run;
#   cargo test (behaviour, compile-error and doc tests); clippy; rustfmt;
#   rustdoc with warnings denied; a no_std crate using every derive, with and
#   without alloc; the build script's message when there is no C++ compiler;
#   every derive built and run with the minimum Rust version that Cargo.toml
#   declares; a crate beside other derive crates; and the oldest cc.
#
# It prints one line per check with its time. Each check's whole output goes
# to its own log, $CARGO_TARGET_DIR/test-logs/NAME.log (default: target/), and
# is printed only when the check fails.
#
# Tools that are missing are installed from Debian's packages (g++, CMake,
# Ninja, GoogleTest, clang and its sanitizer runtimes, clang-format, and Rust
# when there is no cargo). The one other download is the toolchain of the
# minimum Rust version, which rustup installs (minimal profile); without
# rustup that check is left out, and the script says so. Build directories
# live under $CARGO_TARGET_DIR too. CMAKE_BUILD_PARALLEL_LEVEL,
# CTEST_PARALLEL_LEVEL and CARGO_BUILD_JOBS limit the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

build_root="${CARGO_TARGET_DIR:-target}"
core_dir=vexil_macros/core
no_std_fixture=vexil/tests/fixtures/no_std
msrv_fixture=vexil/tests/fixtures/msrv

script_name=test.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh

log_dir="$build_root/test-logs"

# No colour codes in the logs, whatever the caller's environment asks for.
# Cargo, and rustc under it, follow CARGO_TERM_COLOR (over any cargo config);
# trybuild's own report colours whenever TERM allows, even into a file, unless
# NO_COLOR is set; GoogleTest follows GTEST_COLOR, rustup RUSTUP_TERM_COLOR;
# CMake's first configure of a build directory takes CMAKE_COLOR_DIAGNOSTICS
# for the compilers' diagnostics; CLICOLOR_FORCE and FORCE_COLOR would force
# colour in CMake, Ninja and others. rustfmt and clang-format are told on their
# command lines. The sanitizers' reports colour only on a terminal.
export CARGO_TERM_COLOR=never NO_COLOR=1 GTEST_COLOR=no RUSTUP_TERM_COLOR=never \
  CMAKE_COLOR_DIAGNOSTICS=OFF
unset CLICOLOR_FORCE FORCE_COLOR

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

# run_phase LOG NAME COMMAND...: runs one phase in a subshell, its output into
# $log_dir/LOG.log; prints NAME and the wall time, and when the phase fails its
# log, and ends the script. A phase reports failure by its status: `set -e`
# does not hold inside it, so its steps are chained with `&&` or return.
script_start=$(now)
phases=0
run_phase() {
  local log="$log_dir/$1.log" name=$2
  shift 2
  printf '%-44s' "$name"
  local start status=0
  start=$(now)
  ("$@") >"$log" 2>&1 </dev/null || status=$?
  if [ "$status" -eq 0 ]; then
    printf '%7s s\n' "$(elapsed "$start")"
    phases=$((phases + 1))
  else
    printf ' FAILED after %s s (status %s)\n' "$(elapsed "$start")" "$status"
    say "----- $log"
    cat "$log"
    say "----- end of $log"
    exit 1
  fi
}

# --- tools -------------------------------------------------------------------

apt_has() { apt-cache show "$1" >/dev/null 2>&1; }

gtest_present() {
  local dir
  for dir in /usr/include /usr/local/include; do
    [ -e "$dir/gtest/gtest.h" ] && return 0
  done
  return 1
}

# clang's sanitizer runtimes come with Debian's compiler-rt package of the
# installed clang, which a plain install of clang does not always bring; the
# check is a link of an empty program.
clang_links_sanitizers() {
  local probe status=0
  probe=$(mktemp -d)
  printf 'int main() { return 0; }\n' >"$probe/probe.cpp"
  clang++ -fsanitize=address,undefined "$probe/probe.cpp" -o "$probe/probe" || status=$?
  rm -rf "$probe"
  return $status
}

install_system_tools() {
  local need=()
  command -v g++ >/dev/null || need+=(g++)
  command -v cmake >/dev/null || need+=(cmake)
  command -v ninja >/dev/null || need+=(ninja-build)
  command -v clang++ >/dev/null || need+=(clang)
  command -v clang-format >/dev/null || need+=(clang-format)
  gtest_present || need+=(libgtest-dev)
  if [ ${#need[@]} -gt 0 ]; then
    apt_install "${need[@]}"
  fi
  if ! clang_links_sanitizers; then
    apt_install "$(clang_rt_package)"
    clang_links_sanitizers || fail "clang++ cannot link a program with ASan and UBSan"
  fi
  say "$(g++ --version | head -n1); $(clang++ --version | head -n1)"
  say "$(cmake --version | head -n1); ninja $(ninja --version)"
}

# Rust: the cargo on the machine (a rustup install under ~/.cargo counts),
# else Debian's packages. Debian 12 ships two toolchains; the "-web" one is
# recent enough for the workspace, the plain one is not.
install_rust() {
  command -v cargo >/dev/null && return 0
  apt_update
  if apt_has rustc-web; then
    apt_install rustc-web cargo-web rust-web-clippy rustfmt-web
  else
    apt_install rustc cargo rust-clippy rustfmt
  fi
  command -v cargo >/dev/null || fail "no cargo after installing Rust from Debian's packages"
}

# Prints MAJOR.MINOR of a "name 1.2.3 (...)" version line.
major_minor() { sed -n 's/^[^ ]* \([0-9]*\)\.\([0-9]*\).*/\1.\2/p' <<<"$1"; }

version_at_least() {
  local have=$1 want=$2
  [ "$(printf '%s\n%s\n' "$want" "$have" | sort -t. -k1,1n -k2,2n | head -n1)" = "$want" ]
}

# The workspace's rust-version, MAJOR.MINOR.
minimum_rust_version() {
  local want
  want=$(sed -n 's/^rust-version *= *"\([0-9]*\.[0-9]*\).*"/\1/p' Cargo.toml | head -n1)
  [ -n "$want" ] || fail "no rust-version in Cargo.toml"
  say "$want"
}

check_rust() {
  local want rustc_line have
  want=$(minimum_rust_version) || return 1
  rustc_line=$(rustc --version) || fail "cargo is there but rustc is not"
  have=$(major_minor "$rustc_line")
  version_at_least "$have" "$want" ||
    fail "$rustc_line is older than the minimum Rust version $want"
  cargo clippy --version >/dev/null 2>&1 ||
    fail "clippy is missing (with rustup: rustup component add clippy)"
  cargo fmt --version >/dev/null 2>&1 ||
    fail "rustfmt is missing (with rustup: rustup component add rustfmt)"
  say "$(cargo --version); $rustc_line (minimum $want)"
  say "$(cargo clippy --version); $(cargo fmt --version)"
}

rust_toolchain() {
  install_rust
  check_rust
}

# --- phases ------------------------------------------------------------------

# core_tests NAME CMAKE_ARGS...: configures, builds and runs the unit tests.
core_tests() {
  local dir="$build_root/core-$1"
  shift
  cmake -S "$core_dir" -B "$dir" -G Ninja "$@" &&
    cmake --build "$dir" &&
    ctest --test-dir "$dir" --output-on-failure --timeout 300 -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
}

core_format() {
  local files=()
  mapfile -t files < <(find "$core_dir/src" "$core_dir/tests" "$core_dir/fuzz" "$core_dir/bench" \
    -name '*.cpp' -o -name '*.h' | sort)
  say "$(clang-format --version); ${#files[@]} files"
  clang-format --dry-run --Werror --fno-color-diagnostics "${files[@]}"
}

# The build script puts any number of sources into one translation unit, so
# every file-scope name must be unique across the core: compile all of them
# as one unit, whatever the number of jobs here.
core_one_unit() {
  local unit="$build_root/core-one-unit.cpp" file
  mkdir -p "$build_root"
  : >"$unit"
  while IFS= read -r file; do
    printf '#include "%s"\n' "$PWD/$file" >>"$unit"
  done < <(find "$core_dir/src" -name '*.cpp' | sort)
  g++ -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I "$core_dir/src" "$unit"
}

# A target without std, if the toolchain has one installed; none otherwise.
no_std_target() {
  command -v rustup >/dev/null || return 0
  rustup target list --installed 2>/dev/null | grep -E -e '-none(-|$)' | head -n1 || true
}

no_std_build() {
  local target
  target=$(no_std_target)
  # The workspace's lock file pins the same dependency versions as the other
  # phases, so the macro crate built by `cargo test` is reused, not rebuilt.
  cp Cargo.lock "$no_std_fixture/Cargo.lock" || return 1
  local args=(build --manifest-path "$no_std_fixture/Cargo.toml" --target-dir "$build_root")
  if [ -n "$target" ]; then
    say "building for $target, which has no std"
    args+=(--target "$target")
  else
    say "no target without std installed: building #![no_std] for the host"
  fi
  say "without an allocator:" && cargo "${args[@]}" &&
    say "with alloc:" && cargo "${args[@]}" --features alloc
}

# vexil in a crate as users write them, with its own lock file: clippy's
# pedantic lints and denied warnings stay quiet, and its tests pass.
real_crate() {
  local args=(--manifest-path vexil/tests/fixtures/real_crate/Cargo.toml
    --target-dir "$build_root/real_crate")
  cargo clippy "${args[@]}" --all-targets -- -D warnings && cargo test "${args[@]}"
}

# The minimum Rust version the workspace declares: its toolchain, installed by
# rustup (minimal profile), builds and runs a crate that uses every derive,
# with vexil's default features and with none but `derive` (no std, no
# allocator). The crate keeps its own lock file, which that cargo can read.
minimum_rust() {
  local want
  want=$(minimum_rust_version) || return 1
  if grep -q "^$want-" < <(rustup toolchain list); then
    say "Rust $want is installed"
  else
    rustup toolchain install "$want" --profile minimal --no-self-update || return 1
  fi
  say "$(cargo "+$want" --version); $(rustc "+$want" --version)"
  local args=(run --locked --manifest-path "$msrv_fixture/Cargo.toml"
    --target-dir "$build_root/msrv")
  cargo "+$want" "${args[@]}" && cargo "+$want" "${args[@]}" --no-default-features
}

# With CXX naming a compiler that does not exist, the macro crate's build must
# stop with the build script's own message.
missing_compiler() {
  local host output
  host=$(rustc -vV | sed -n 's/^host: //p')
  # cc prefers these to CXX; none may point at a working compiler here.
  output=$(env -u HOST_CXX -u TARGET_CXX -u "CXX_$host" -u "CXX_${host//-/_}" \
    CXX=/nonexistent/vexil-test/c++ \
    cargo build -p vexil_macros --target-dir "$build_root/missing-cxx" 2>&1) && {
    say "$output"
    say "the build succeeded without a C++ compiler"
    return 1
  }
  if grep -q "vexil needs a C++20 compiler" <<<"$output"; then
    grep -A3 "vexil needs a C++20 compiler" <<<"$output"
  else
    say "$output"
    say "the build failed without the message \"vexil needs a C++20 compiler\""
    return 1
  fi
}

# Flags users set for their own C++ code (link-time optimisation, a
# sanitizer) must give a macro the compiler loads, or stop vexil_macros's
# build with a message naming the variable: never a build that passes and a
# crate that then cannot find the macro.
cxxflags_loadable() {
  local flags output
  for flags in -flto -fsanitize=address; do
    say "CXXFLAGS=$flags"
    output=$(CXXFLAGS=$flags cargo test -p vexil --test bridge --target-dir "$build_root/cxxflags" 2>&1) ||
      grep -q "CXXFLAGS=\`$flags\`" <<<"$output" || {
      say "$output"
      say "CXXFLAGS=$flags: neither a working macro nor vexil_macros's message naming CXXFLAGS"
      return 1
    }
  done
}

# --- main --------------------------------------------------------------------

# The cargo of a rustup install counts even when its directory is not on PATH.
if ! command -v cargo >/dev/null && [ -x "$HOME/.cargo/bin/cargo" ]; then
  export PATH="$HOME/.cargo/bin:$PATH"
fi

mkdir -p "$log_dir"
rm -f "$log_dir"/*.log
say "logs of every check: $log_dir/"

run_phase tools "tools" install_system_tools
run_phase rust-toolchain "rust toolchain" rust_toolchain

run_phase core-debug "core: Debug, g++" core_tests debug \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++
run_phase core-o2 "core: -O2, g++" core_tests o2 \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
run_phase core-clang "core: clang++" core_tests clang \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++
run_phase core-sanitize "core: AddressSanitizer + UBSan, g++" core_tests sanitize \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ -DVEXIL_SANITIZE=ON
run_phase core-sanitize-clang "core: AddressSanitizer + UBSan, clang++" core_tests sanitize-clang \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DVEXIL_SANITIZE=ON
run_phase core-one-unit "core: all sources as one unit" core_one_unit
run_phase core-format "core: clang-format" core_format
run_phase core-fuzz "core: fuzzing, 20 s per target" ./scripts/fuzz.sh 20

run_phase cargo-test "cargo test --workspace" cargo test --workspace
run_phase cargo-clippy "cargo clippy" cargo clippy --workspace --all-targets -- -D warnings
run_phase cargo-fmt "cargo fmt --check" cargo fmt --all --check -- --color never
run_phase cargo-doc "cargo doc" env RUSTDOCFLAGS="-D warnings" cargo doc --workspace --no-deps
run_phase no-std "no_std crate using every derive" no_std_build
run_phase no-cxx "build without a C++ compiler" missing_compiler
run_phase cxxflags "CXXFLAGS with -flto or -fsanitize=address" cxxflags_loadable

if command -v rustup >/dev/null; then
  run_phase minimum-rust "Rust $(minimum_rust_version): every derive, std and no_std" minimum_rust
else
  say "Rust $(minimum_rust_version), the minimum: not checked (it needs rustup to install it)"
fi

run_phase real-crate "a crate beside serde, thiserror and itertools" real_crate
run_phase oldest-cc "a workspace that locked the oldest cc resolves vexil" ./scripts/check-oldest-cc.sh

# --- further phases: add them above this line, as
#   run_phase LOG_NAME "what it checks" COMMAND ARGS...

say "all $phases checks passed in $(elapsed "$script_start") s"
