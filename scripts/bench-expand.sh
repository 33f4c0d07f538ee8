#!/usr/bin/env bash
# Expansion benchmark, in two parts.
#
# 1. A generated crate of 50 enums of 20 unit variants, each deriving the
#    sixteen derives of vexil that fit on one enum (odd and even enums
#    between them all eighteen), against the same crate with those
#    expansions written out by hand (captured with VEXIL_DEBUG=1, which
#    prints every derive's output): `touch src/lib.rs && cargo check`,
#    pinned to two cores, RUNS times each (default 5), interleaved after a
#    warm-up; prints every time, the medians and their ratio.
# 2. The core's time per output token on one enum of 10, 100, 1,000 and
#    10,000 variants: the driver in vexil_macros/core/bench, built with CMake
#    at -O2 and run on one core.
#
# Usage: scripts/bench-expand.sh      (RUNS=n sets the number of runs; CPUS=a,b
# pins to two other cores than 0 and 1, on a machine whose first cores are
# busy; the driver runs on the first of them)
set -euo pipefail
cd "$(dirname "$0")/.."
script_name=bench-expand.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh
root=$PWD
runs=${RUNS:-5}

# All eighteen derives, sixteen on each enum: `Display` and `ToString` would
# both implement `ToString`, and `VariantNames` and its deprecated name
# `EnumVariantNames` the same trait, so odd enums derive the first of each
# pair and even ones the second.
derives=(EnumString AsRefStr VariantArray AsStaticStr IntoStaticStr EnumIter EnumIs EnumTryAs
  EnumTable FromRepr EnumMessage EnumProperty EnumDiscriminants EnumCount)
odd=(Display VariantNames)
even=(ToString EnumVariantNames)
enums=50
variants=20

work=$(mktemp -d /tmp/vexil-bench-expand.XXXXXX)
trap 'rm -rf "$work"' EXIT
cpus=${CPUS:-0,1}
pin="taskset -c $cpus"

# `crate DIR FEATURES`: a crate that depends on vexil with these features.
crate() {
  mkdir -p "$1/src"
  cat >"$1/Cargo.toml" <<EOF
[package]
name = "$(basename "$1")"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
vexil = { path = "$root/vexil", default-features = false, features = [$2] }

[workspace]
EOF
}

# `enum_items [derive]`: the enums, each deriving its sixteen derives when
# asked to.
enum_items() {
  local list pair
  echo "#![allow(warnings, clippy::all)]"
  echo "use vexil::*;"
  for e in $(seq "$enums"); do
    if [ $((e % 2)) -eq 1 ]; then pair=("${odd[@]}"); else pair=("${even[@]}"); fi
    list=$(
      IFS=,
      echo "${derives[*]},${pair[*]}"
    )
    [ $# -gt 0 ] && echo "#[derive($list)]"
    echo "#[derive(Clone, Copy, Debug, PartialEq)]"
    echo "pub enum Enum$e {"
    for v in $(seq "$variants"); do echo "    Variant${e}x$v,"; done
    echo "}"
  done
}

echo "derives: ${derives[*]}, and ${odd[*]} or ${even[*]}"

derived=$work/derived
crate "$derived" '"std", "derive"'
enum_items derive >"$derived/src/lib.rs"
# The same enums with the expansion written out: every line the debug print
# gives, after the plain enums.
by_hand=$work/by_hand
crate "$by_hand" '"std"'
enum_items >"$by_hand/src/lib.rs"
(cd "$derived" && VEXIL_DEBUG=1 CARGO_TARGET_DIR=$work/target cargo check -q 2>/dev/null) \
  >>"$by_hand/src/lib.rs"
expanded=$(($(wc -l <"$by_hand/src/lib.rs") - $(enum_items | wc -l)))
echo "captured $expanded expansions ($enums enums x $((${#derives[@]} + 2)) derives)"
(cd "$by_hand" && CARGO_TARGET_DIR=$work/target cargo check -q)

# Seconds, with two decimals, of `touch src/lib.rs && cargo check` in DIR.
check() {
  touch "$1/src/lib.rs"
  local start end
  start=$(date +%s%N)
  (cd "$1" && CARGO_TARGET_DIR=$work/target $pin cargo check -q)
  end=$(date +%s%N)
  echo "scale=2; ($end - $start) / 1000000000" | bc
}

echo
echo "touch src/lib.rs && cargo check, $enums enums x $variants variants, taskset -c $cpus, $runs runs each"
check "$derived" >/dev/null
check "$by_hand" >/dev/null
d_times=()
h_times=()
for run in $(seq "$runs"); do
  d=$(check "$derived")
  h=$(check "$by_hand")
  printf '  run %d: derives %6.2f s   written out %6.2f s\n' "$run" "$d" "$h"
  d_times+=("$d")
  h_times+=("$h")
done
dm=$(median "${d_times[@]}")
hm=$(median "${h_times[@]}")
printf 'median: derives %.2f s, written out %.2f s, ratio %.2fx\n' "$dm" "$hm" \
  "$(echo "scale=4; $dm / $hm" | bc)"

echo
echo "core time per output token (vexil_macros/core/bench, -O2, one core)"
cmake -S vexil_macros/core/bench -B "$work/core-bench" -G Ninja >/dev/null
cmake --build "$work/core-bench" >/dev/null
env -u VEXIL_DEBUG taskset -c "${cpus%%[,-]*}" "$work/core-bench/vexil_core_bench"
