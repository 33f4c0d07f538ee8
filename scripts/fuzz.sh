#!/usr/bin/env bash
# Fuzzes the core: builds the libFuzzer targets of vexil_macros/core/fuzz with
# AddressSanitizer and UndefinedBehaviorSanitizer, replays the saved
# reproducers, then runs each target for a bounded time. Fails on any finding.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET]      default 20
#
# Environment:
#   VEXIL_FUZZ_WORKERS  parallel fuzzing processes per target (default 1)
#   VEXIL_FUZZ_HYGIENE  hygiene checks of generated tokens: all, none, or a
#                       list of prelude,primitive,method (default all)
#
# clang, CMake and Ninja are installed from Debian's packages when missing.
# Everything is built and kept under ${CARGO_TARGET_DIR:-target}/fuzz/: the
# targets, the corpus each target grows (reused by the next run), and the
# inputs of any finding. See vexil_macros/core/fuzz/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
workers=${VEXIL_FUZZ_WORKERS:-1}
[[ "$seconds" =~ ^[0-9]+$ ]] || {
  echo "usage: scripts/fuzz.sh [SECONDS_PER_TARGET]" >&2
  exit 2
}
[[ "$workers" =~ ^[1-9][0-9]*$ ]] || {
  echo "fuzz.sh: VEXIL_FUZZ_WORKERS must be a positive number" >&2
  exit 2
}

fuzz_src=vexil_macros/core/fuzz
out="${CARGO_TARGET_DIR:-target}/fuzz"
targets=(lex_fuzz wire_fuzz derive_fuzz enum_fuzz)

script_name=fuzz.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh

# --- tools -------------------------------------------------------------------

# libFuzzer and the sanitizer runtimes come with Debian's compiler-rt package
# of the installed clang (libclang-rt-N-dev), which a plain install of clang
# does not always bring; the check is a link of an empty target.
have_libfuzzer() {
  local probe
  probe=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
    >"$probe/probe.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1
  local status=$?
  rm -rf "$probe"
  return $status
}

install_tools() {
  local need=()
  command -v clang++ >/dev/null || need+=(clang)
  command -v cmake >/dev/null || need+=(cmake)
  command -v ninja >/dev/null || need+=(ninja-build)
  if [ ${#need[@]} -gt 0 ]; then
    apt_install "${need[@]}"
  fi
  if ! have_libfuzzer; then
    local major
    major=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n1)
    [ -n "$major" ] && apt_install "libclang-rt-$major-dev"
  fi
  have_libfuzzer || fail "clang++ cannot link a libFuzzer target with ASan and UBSan"
  say "$(clang++ --version | head -n1)"
}

# --- build -------------------------------------------------------------------

build() {
  cmake -S "$fuzz_src" -B "$out/build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build "$out/build"
  mkdir -p "$out/corpus" "$out/findings" "$out/seeds/wire"
  for t in "${targets[@]}"; do
    cp "$out/build/$t" "$out/$t"
    mkdir -p "$out/corpus/$t"
  done
  rm -f "$out/seeds/wire"/*
  "$out/build/wire_seeds" "$out/seeds/wire" "$fuzz_src"/corpus/*.rs
}

# --- runs --------------------------------------------------------------------

# Every report aborts, so libFuzzer saves the input; leaks count as findings.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

# The committed corpus each target starts from (read only: new inputs go to
# the target's own corpus under $out).
seed_dirs() {
  case $1 in
    wire_fuzz) say "$out/seeds/wire" ;;
    enum_fuzz) ;; # any bytes make an enum: it grows its corpus from nothing
    *) say "$fuzz_src/corpus" ;;
  esac
}

# Runs the target on every saved reproducer of it; they must all pass.
replay() {
  local t=$1 dir="$fuzz_src/regressions/${1%_fuzz}"
  local files=()
  [ -d "$dir" ] && mapfile -t files < <(find "$dir" -type f ! -name '*.md' | sort)
  if [ ${#files[@]} -eq 0 ]; then
    say "$t: no reproducers to replay"
    return 0
  fi
  if "$out/$t" "${files[@]}" >"$out/findings/$t.replay.log" 2>&1; then
    say "$t: ${#files[@]} reproducers replayed, all pass"
  else
    tail -n 40 "$out/findings/$t.replay.log" >&2
    say "$t: a reproducer fails (log: $out/findings/$t.replay.log)" >&2
    return 1
  fi
}

# Fuzzes one target for $seconds; prints its executions and result.
fuzz() {
  local t=$1 log="$out/findings/$t.log"
  local args=(
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096
    -artifact_prefix="$out/findings/$t-" -print_final_stats=1
  )
  # The dictionary's words help the targets that read text or tokens, not
  # the one that reads grammar choices.
  [ "$t" = enum_fuzz ] || args+=(-dict="$fuzz_src/vexil.dict")
  # Length control keeps libFuzzer's inputs short for a long time (the
  # derive target stayed under 341 bytes after 16 minutes); the targets
  # that build enums take long inputs from the start, so large enums are
  # reached (enum_fuzz's grammar makes hundreds of variants from a few
  # bytes, too).
  case $t in
    derive_fuzz) args+=(-max_len=4096 -len_control=0) ;;
    enum_fuzz) args+=(-max_len=4096 -len_control=0) ;;
    *) args+=(-max_len=4096) ;;
  esac
  [ "$workers" -gt 1 ] && args+=(-fork="$workers")
  local status=0
  local dirs=("$out/corpus/$t")
  local seeds
  seeds=$(seed_dirs "$t")
  [ -n "$seeds" ] && dirs+=("$seeds")
  "$out/$t" "${args[@]}" "${dirs[@]}" >"$log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  if [ -z "$runs" ]; then
    # In fork mode the parent prints only its progress lines.
    runs=$(grep -o '#[0-9]*' "$log" | tail -n1 | tr -d '#')
  fi
  if [ "$status" -eq 0 ]; then
    say "$t: ${runs:-?} executions in ${seconds} s, no finding"
  else
    grep -E -A30 'ERROR:|vexil fuzz check failed|runtime error:' "$log" | head -n 60 >&2 || tail -n 40 "$log" >&2
    say "$t: FINDING after ${runs:-?} executions (log: $log; input: $out/findings/$t-*)" >&2
    return 1
  fi
}

install_tools
build
failed=0
for t in "${targets[@]}"; do
  replay "$t" || failed=1
done
[ "$failed" -eq 0 ] || fail "a saved reproducer fails"
for t in "${targets[@]}"; do
  fuzz "$t" || failed=1
done
[ "$failed" -eq 0 ] || fail "the fuzzer found a fault"
say "fuzzing passed: ${#targets[@]} targets, ${seconds} s each" \
  "(hygiene: ${VEXIL_FUZZ_HYGIENE:-all})"
