#!/usr/bin/env bash
# Build cost where users live: what vexil adds to the clean build of a
# project that already builds serde (with `derive`) and thiserror, next to
# what a minimal derive crate on syn 2 (`features = ["full"]`) adds. The
# project is bench/real (its own workspace, with its lock file): built
# without features (the baseline), with `--features vexil` and with
# `--features reference-derive`, each a clean build in an empty target
# directory with `-jCORES`, pinned to cores 0..CORES-1, in interleaved
# rounds whose order rotates. It prints every time, then per build the
# median and the spread (lowest and highest), the extra time of vexil and
# of the syn derive over the baseline (medians of each round's difference),
# and the ratio of the two extras.
#
# All builds run with CARGO_INCREMENTAL=0, as a registry dependency is
# always built (vexil is a path dependency here).
#
# Usage: scripts/bench-real.sh [CORES]   (default 2; RUNS=n rounds, default
# 7; CPUS=list pins to other cores, as taskset -c reads it)
#
# The dependencies come from crates.io: the first run fetches them (before
# any timing).
set -euo pipefail
cd "$(dirname "$0")/.."
script_name=bench-real.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh
project=$PWD/bench/real
cores=${1:-2}
runs=${RUNS:-7}
cpus=${CPUS:-0-$((cores - 1))}
work=$(mktemp -d /tmp/vexil-bench-real.XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "fetching dependencies (not timed)"
(cd "$project" && cargo fetch -q)

names=(baseline vexil syn)
features=("" "--features=vexil" "--features=reference-derive")

# Seconds, with two decimals, of one clean build with feature flag $1.
build() {
  local target=$work/target
  rm -rf "$target"
  local start end
  start=$(date +%s%N)
  # $1 unquoted: the baseline has no feature flag at all.
  # shellcheck disable=SC2086
  (cd "$project" && CARGO_INCREMENTAL=0 CARGO_TARGET_DIR=$target \
    taskset -c "$cpus" cargo build -q --offline "-j$cores" $1)
  end=$(date +%s%N)
  echo "scale=2; ($end - $start) / 1000000000" | bc
}

echo "clean builds on $cores cores (taskset -c $cpus), $runs rounds, interleaved"
declare -A times
for run in $(seq "$runs"); do
  line="  round $run:"
  for k in 0 1 2; do
    i=$(((k + run) % 3))
    t=$(build "${features[$i]}")
    times[$i,$run]=$t
  done
  for i in 0 1 2; do
    line+=$(printf '  %s %6.2f s' "${names[$i]}" "${times[$i,$run]}")
  done
  echo "$line"
done

column() {
  local i=$1 run
  for run in $(seq "$runs"); do echo "${times[$i,$run]}"; done
}
extra() {
  local i=$1 run
  for run in $(seq "$runs"); do
    echo "${times[$i,$run]} - ${times[0,$run]}" | bc
  done
}
for i in 0 1 2; do
  values=$(column "$i" | sort -n)
  printf '%-9s median %6.2f s   spread %.2f .. %.2f s\n' "${names[$i]}" \
    "$(median $values)" "$(head -1 <<<"$values")" "$(tail -1 <<<"$values")"
done
# shellcheck disable=SC2046
ev=$(median $(extra 1))
# shellcheck disable=SC2046
es=$(median $(extra 2))
printf 'extra over the baseline (median of the rounds): vexil %+.2f s, syn 2 derive %+.2f s\n' "$ev" "$es"
if [ "$(echo "$es > 0 && $ev > 0" | bc)" -eq 1 ]; then
  printf 'ratio of the extras (vexil / syn 2 derive): %.2f\n' "$(echo "scale=4; $ev / $es" | bc)"
else
  echo "no ratio: an extra is not above zero (within the noise of the baseline)"
fi
