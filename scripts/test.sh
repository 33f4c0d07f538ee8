#!/usr/bin/env bash
# Runs every test of vexil: the core's unit tests (CMake + CTest) and the Rust
# workspace's tests (behaviour and compile-error tests). Installs the tools it
# needs when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

need_apt=()
command -v g++ >/dev/null || need_apt+=(g++)
command -v cmake >/dev/null || need_apt+=(cmake)
command -v ninja >/dev/null || need_apt+=(ninja-build)
[ -e /usr/include/gtest/gtest.h ] || [ -e /usr/local/include/gtest/gtest.h ] || need_apt+=(libgtest-dev)
if [ ${#need_apt[@]} -gt 0 ]; then
  echo "installing: ${need_apt[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${need_apt[@]}"
fi
if ! command -v cargo >/dev/null; then
  [ -x "$HOME/.cargo/bin/cargo" ] || curl -sSf https://sh.rustup.rs | sh -s -- -y --profile minimal --component clippy
  export PATH="$HOME/.cargo/bin:$PATH"
fi

echo "== core unit tests"
build_dir=target/core-tests
cmake -S vexil_macros/core -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure

echo "== cargo test --workspace"
cargo test --workspace

echo "== clippy"
cargo clippy --workspace --all-targets -- -D warnings

echo "== rustfmt"
cargo fmt --all --check
