#!/usr/bin/env bash
# Runs the generated-enum test for longer: random valid enums through the
# compiler, their derived code checked against the model of the string
# derives (vexil/tests/generated_enums.rs). Fails on any mismatch, and
# keeps the program of each failing seed under
# ${CARGO_TARGET_DIR:-target}/tmp/generated-enums/.
#
#   scripts/gen-enums.sh [SEEDS] [ENUMS_PER_SEED]   default 40 seeds of 30
#
# Environment:
#   VEXIL_GEN_ENUMS_FIRST  the first seed (default 1), so that runs can go on
#                          where an earlier one stopped
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=${1:-40}
per_seed=${2:-30}
first=${VEXIL_GEN_ENUMS_FIRST:-1}

script_name=gen-enums.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh

for n in "$seeds" "$per_seed" "$first"; do
  [[ "$n" =~ ^[0-9]+$ ]] && [ "$n" -gt 0 ] || {
    echo "usage: scripts/gen-enums.sh [SEEDS] [ENUMS_PER_SEED] (positive numbers)" >&2
    exit 2
  }
done

last=$((first + seeds - 1))
say "generated enums: seeds $first-$last, $per_seed enums each"
VEXIL_GEN_ENUMS_SEEDS="$first-$last" VEXIL_GEN_ENUMS_COUNT="$per_seed" \
  cargo test --quiet -p vexil --test generated_enums -- --nocapture --test-threads=1 ||
  fail "a generated enum's derived code differs from the model (see above)"
say "generated enums passed: $((seeds * per_seed)) enums"
