#!/usr/bin/env bash
# Build-time benchmark: the clean build of a user crate with one enum
# deriving vexil's EnumString, Display and EnumIter (so vexil, vexil_macros
# and its C++ core), next to the clean build of the same crate with a
# minimal derive crate on syn 2 (features = ["full"]), quote and proc-macro2
# in their place. The script writes both crates into a temporary directory.
# Each is built with `-jN` in an empty target directory, N the number of CPUs
# given, pinned to them with taskset, in interleaved runs; it prints every
# time, the medians and their ratio, then the longest units of the
# `cargo build --timings` report of vexil's last run (the C++ compile is
# vexil_macros's build-script run).
#
# Both builds run with CARGO_INCREMENTAL=0: a user's build compiles vexil as
# a registry dependency, which cargo never compiles incrementally.
#
# Usage: scripts/bench-build.sh [CPUS]
#   CPUS    as taskset -c reads it (`0,1`, `4-7`); default: the CPUs this
#           shell may run on
#   RUNS=n  runs of each (default 5)
#
# The reference crate's dependencies come from crates.io: the first run
# fetches them (before any timing).
set -euo pipefail
cd "$(dirname "$0")/.."
script_name=bench-build.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh
root=$PWD
cpus=${1:-$(taskset -pc $$ | sed 's/.*: //')}
jobs=$(tr ',' '\n' <<<"$cpus" | awk -F- '{ n += (NF == 2 ? $2 - $1 + 1 : 1) } END { print n }')
runs=${RUNS:-5}
work=$(mktemp -d /tmp/vexil-bench-build.XXXXXX)
trap 'rm -rf "$work"' EXIT

# user_crate DIR DEPENDENCY DERIVES: a crate with one enum.
user_crate() {
  mkdir -p "$1/src"
  cat >"$1/Cargo.toml" <<EOF
[package]
name = "user"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
$2

[workspace]
members = ["."]
EOF
  cat >"$1/src/lib.rs" <<EOF
#[derive($3)]
pub enum Level {
    Low,
    Medium,
    High,
}
EOF
}

user_crate "$work/vexil" "vexil = { path = \"$root/vexil\" }" \
  "vexil::EnumString, vexil::Display, vexil::EnumIter"
user_crate "$work/syn" "reference-derive = { path = \"$root/bench/real/reference-derive\" }" \
  "reference_derive::VariantCount"

echo "fetching dependencies (not timed)"
(cd "$work/vexil" && cargo fetch -q)
(cd "$work/syn" && cargo fetch -q)

# Seconds, with two decimals, of one clean build of the crate in $1.
build() {
  local target=$work/target-$(basename "$1") start end
  rm -rf "$target"
  start=$(date +%s%N)
  (cd "$1" && CARGO_INCREMENTAL=0 CARGO_TARGET_DIR=$target \
    taskset -c "$cpus" cargo build -q --offline "-j$jobs" "${@:2}")
  end=$(date +%s%N)
  echo "scale=2; ($end - $start) / 1000000000" | bc
}

echo "clean builds on $jobs CPUs (taskset -c $cpus), $runs runs each, interleaved"
vexil_times=()
ref_times=()
for run in $(seq "$runs"); do
  v=$(build "$work/vexil" --timings)
  r=$(build "$work/syn")
  printf '  run %d: vexil %6.2f s   syn derive %6.2f s\n' "$run" "$v" "$r"
  vexil_times+=("$v")
  ref_times+=("$r")
done
vm=$(median "${vexil_times[@]}")
rm=$(median "${ref_times[@]}")
printf 'median: vexil %.2f s, syn derive %.2f s, ratio %.2fx\n' "$vm" "$rm" \
  "$(echo "scale=4; $vm / $rm" | bc)"

echo "longest units of vexil's last run (seconds from the start):"
python3 - "$work/target-vexil/cargo-timings/cargo-timing.html" <<'EOF' || true
import json, re, sys
html = open(sys.argv[1]).read()
match = re.search(r"const UNIT_DATA = (\[.*?\]);\n", html, re.S)
units = json.loads(match.group(1)) if match else []
for u in sorted(units, key=lambda u: -u["duration"])[:8]:
    kind = " (" + u["target"].strip() + ")" if u["target"].strip() else ""
    print(f"  {u['name']} {u['version']}{kind}: {u['duration']:.2f}"
          f"   [{u['start']:.2f} .. {u['start'] + u['duration']:.2f}]")
EOF
