#!/usr/bin/env bash
# Build cost where users live: what vexil adds to the clean build of a
# project that already builds serde (with `derive`) and thiserror, next to
# what other derives add. The project is bench/real (its own workspace and
# lock file, serde and thiserror pinned). Its builds:
#
#   baseline         no feature
#   vexil            EnumString, Display and EnumIter on one enum
#   syn derive       a minimal derive crate on syn with `full`, on the syn
#                    major the baseline already builds (checked: if it adds
#                    a second syn, the script stops)
#   iterator-more    enum-iterator + derive_more (display, from_str)
#   parse-display    parse-display + enum-iterator
#
# each a clean build in an empty target directory, `-jN` with N the number of
# CPUs given, pinned to them with taskset, CARGO_INCREMENTAL=0 (a registry
# dependency is never built incrementally; vexil is a path dependency here),
# in interleaved rounds whose order rotates. It prints every round, then per
# build its extra over the baseline (the difference within each round): the
# median with the lowest and highest, and the ratio of the medians to the syn
# derive's.
#
# Usage: scripts/bench-real.sh [CPUS]
#   CPUS    as taskset -c reads it (`0,1`, `4-7`); default: the CPUs this
#           shell may run on
#   RUNS=n  rounds (default 7); PEERS=0 leaves out the last two builds
#
# The dependencies come from crates.io: the first run fetches them (before
# any timing).
set -euo pipefail
cd "$(dirname "$0")/.."
script_name=bench-real.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh
project=$PWD/bench/real
cpus=${1:-$(taskset -pc $$ | sed 's/.*: //')}
# The number of CPUs in the list: each range a-b counts b-a+1.
jobs=$(tr ',' '\n' <<<"$cpus" | awk -F- '{ n += (NF == 2 ? $2 - $1 + 1 : 1) } END { print n }')
runs=${RUNS:-7}
work=$(mktemp -d /tmp/vexil-bench-real.XXXXXX)
trap 'rm -rf "$work"' EXIT

names=(baseline vexil "syn derive" iterator-more parse-display)
features=("" vexil reference-derive iterator-more parse-display)
[ "${PEERS:-1}" = 0 ] && builds=3 || builds=${#names[@]}

echo "fetching dependencies (not timed)"
(cd "$project" && cargo fetch -q)

# The syn majors a build compiles, one per line.
syn_majors() {
  (cd "$project" && cargo tree -q -e normal,build --prefix none --format '{p}' ${1:+--features "$1"}) |
    sed -n 's/^syn v\([0-9]*\)\..*/\1/p' | sort -u
}
base_syn=$(syn_majors "")
ref_syn=$(syn_majors reference-derive)
[ "$base_syn" = "$ref_syn" ] ||
  fail "the syn derive builds syn $(tr '\n' ' ' <<<"$ref_syn")where the baseline builds syn $base_syn: give bench/real/reference-derive the baseline's syn major"
echo "the baseline builds syn $base_syn, as the syn derive does"

# Seconds, with two decimals, of one clean build with feature $1 (or none).
build() {
  local target=$work/target start end
  rm -rf "$target"
  start=$(date +%s%N)
  (cd "$project" && CARGO_INCREMENTAL=0 CARGO_TARGET_DIR=$target \
    taskset -c "$cpus" cargo build -q --offline "-j$jobs" ${1:+--features "$1"})
  end=$(date +%s%N)
  echo "scale=2; ($end - $start) / 1000000000" | bc
}

echo "clean builds on $jobs CPUs (taskset -c $cpus), $runs rounds, interleaved"
declare -A times
for run in $(seq "$runs"); do
  line="  round $run:"
  for k in $(seq 0 $((builds - 1))); do
    i=$(((k + run) % builds))
    times[$i,$run]=$(build "${features[$i]}")
  done
  for i in $(seq 0 $((builds - 1))); do
    line+=$(printf '  %s %.2f' "${names[$i]}" "${times[$i,$run]}")
  done
  echo "$line"
done

# The extras of build $1 over the baseline, one per round, sorted.
extras() {
  local run
  for run in $(seq "$runs"); do
    echo "${times[$1,$run]} - ${times[0,$run]}" | bc
  done | sort -n
}
# shellcheck disable=SC2046
printf '%-14s median %6.2f s\n' baseline "$(median $(for r in $(seq "$runs"); do echo "${times[0,$r]}"; done))"
ref=$(median $(extras 2))
for i in $(seq 1 $((builds - 1))); do
  values=$(extras "$i")
  # shellcheck disable=SC2086
  m=$(median $values)
  ratio="-"
  [ "$(echo "$ref > 0" | bc)" -eq 1 ] && ratio=$(printf '%.2f' "$(echo "scale=4; $m / $ref" | bc)")
  printf '%-14s extra %+6.2f s (%+.2f .. %+.2f)   x syn derive: %s\n' "${names[$i]}" "$m" \
    "$(head -1 <<<"$values")" "$(tail -1 <<<"$values")" "$ratio"
done
