#!/usr/bin/env bash
# Runs every check of vexil, stopping at the first that fails:
#
#   the core's unit tests (CMake + CTest), built four ways: Debug with g++,
#   -O2 with g++, with clang++, and with AddressSanitizer and
#   UndefinedBehaviorSanitizer; the core's formatting (clang-format);
#   cargo test (behaviour, compile-error and doc tests); clippy; rustfmt;
#   rustdoc with warnings denied; a no_std crate using every derive, with and
#   without alloc; and the build script's message when there is no C++
#   compiler.
#
# Tools that are missing are installed from Debian's packages (g++, CMake,
# Ninja, GoogleTest, clang, clang-format, and Rust when there is no cargo);
# nothing is downloaded from anywhere else. Build directories live under
# $CARGO_TARGET_DIR (default: target/).
set -euo pipefail
cd "$(dirname "$0")/.."

build_root="${CARGO_TARGET_DIR:-target}"
core_dir=vexil_macros/core
no_std_fixture=vexil/tests/fixtures/no_std

script_name=test.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

# run_phase NAME COMMAND...: runs one phase, prints its wall time, and ends the
# script when it fails.
script_start=$(now)
summary=()
run_phase() {
  local name=$1
  shift
  say ""
  say "== $name"
  local start
  start=$(now)
  if "$@"; then
    summary+=("$(printf '%8s s  %s' "$(elapsed "$start")" "$name")")
    say "-- $name: ok in $(elapsed "$start") s"
  else
    say "-- $name: FAILED after $(elapsed "$start") s" >&2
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
}

# Rust: the cargo on the machine (a rustup install under ~/.cargo counts),
# else Debian's packages. Debian 12 ships two toolchains; the "-web" one is
# recent enough for the workspace, the plain one is not.
install_rust() {
  if ! command -v cargo >/dev/null && [ -x "$HOME/.cargo/bin/cargo" ]; then
    export PATH="$HOME/.cargo/bin:$PATH"
  fi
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

check_rust() {
  local want rustc_line have
  want=$(sed -n 's/^rust-version *= *"\([0-9]*\.[0-9]*\).*"/\1/p' Cargo.toml | head -n1)
  [ -n "$want" ] || fail "no rust-version in Cargo.toml"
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
  cmake -S "$core_dir" -B "$dir" -G Ninja "$@" >/dev/null &&
    cmake --build "$dir" &&
    ctest --test-dir "$dir" --output-on-failure --timeout 300 -j "$(nproc)"
}

core_format() {
  local files=()
  mapfile -t files < <(find "$core_dir/src" "$core_dir/tests" "$core_dir/fuzz" "$core_dir/bench" \
    -name '*.cpp' -o -name '*.h' | sort)
  say "$(clang-format --version); ${#files[@]} files"
  clang-format --dry-run --Werror "${files[@]}"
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

# --- main --------------------------------------------------------------------

run_phase "tools" install_system_tools
run_phase "rust toolchain" rust_toolchain

run_phase "core: Debug, g++" core_tests debug \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++
run_phase "core: -O2, g++" core_tests o2 \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
run_phase "core: clang++" core_tests clang \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++
# g++ for the sanitizers: its runtimes come with it, clang's are packaged apart.
run_phase "core: AddressSanitizer + UndefinedBehaviorSanitizer" core_tests sanitize \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ -DVEXIL_SANITIZE=ON
run_phase "core: all sources as one unit" core_one_unit
run_phase "core: clang-format" core_format
run_phase "core: fuzzing, 20 s per target" ./scripts/fuzz.sh 20

run_phase "cargo test --workspace" cargo test --workspace
run_phase "cargo clippy" cargo clippy --workspace --all-targets -- -D warnings
run_phase "cargo fmt --check" cargo fmt --all --check
run_phase "cargo doc" env RUSTDOCFLAGS="-D warnings" cargo doc --workspace --no-deps
run_phase "no_std crate using every derive" no_std_build
run_phase "build without a C++ compiler" missing_compiler

say ""
printf '%s\n' "${summary[@]}"
say "all checks passed in $(elapsed "$script_start") s"
