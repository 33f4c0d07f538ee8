#!/usr/bin/env bash
# Expansion benchmark, in four parts.
#
# 1. A generated crate of 50 enums of 20 unit variants, each deriving the
#    sixteen derives of vexil that fit on one enum (odd and even enums
#    between them all eighteen), against the same crate with those
#    expansions written out by hand (captured with VEXIL_DEBUG=1, which
#    prints every derive's output): `touch src/lib.rs && cargo check`,
#    pinned to two cores, RUNS times each (default 5), interleaved after a
#    warm-up; prints every time, the medians and their ratio.
# 2. The same for a crate as string-heavy code writes it: 50 enums of 20
#    variants with the string derives only (seven or eight each) and real
#    attributes (case styles, `serialize`, `to_string`, messages and
#    properties on every variant, `ascii_case_insensitive` on half of the
#    enums), timed beside its written-out form and beside the floor: a
#    derive crate without logic whose derives return the stored expansion
#    of each enum, parsed from text, the least any derive can cost.
# 3. One enum of 10,000 unit variants with `derive(EnumString)` and
#    `use_phf`, beside the same without `use_phf` and beside a derive on
#    syn 2 and phf (bench/phf-check/reference-phf, built from crates.io)
#    that computes its `phf::Map` while it expands; checked without
#    incremental compilation, whose cache would keep a constant's value.
# 4. The core's time per output token on one enum of 10, 100, 1,000 and
#    10,000 variants: the driver in vexil_macros/core/bench, built with CMake
#    at -O2 and run on one core.
#
# Usage: scripts/bench-expand.sh      (RUNS=n sets the number of runs; CPUS=a,b
# pins to two other cores than 0 and 1, on a machine whose first cores are
# busy; the driver runs on the first of them; LAYOUT=units, attributes or
# phf runs only that part, and skips the driver; WORK=dir
# keeps the generated crates in dir)
set -euo pipefail
cd "$(dirname "$0")/.."
script_name=bench-expand.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh
root=$PWD
runs=${RUNS:-5}
layout=${LAYOUT:-all}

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

# WORK=dir keeps the generated crates there, for profiling.
if [ -n "${WORK:-}" ]; then
  work=$WORK
  mkdir -p "$work"
else
  work=$(mktemp -d /tmp/vexil-bench-expand.XXXXXX)
  trap 'rm -rf "$work"' EXIT
fi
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

# Seconds, with two decimals, of `touch src/lib.rs && cargo check` in DIR.
# With `full` as the second argument, without incremental compilation, in a
# target directory of its own: a touch then checks the whole crate again,
# where the incremental cache would keep what the last check computed (the
# value of a constant, for one).
check() {
  touch "$1/src/lib.rs"
  # An empty CARGO_INCREMENTAL turns incremental compilation off as 0 does,
  # so the other checks leave the variable as the caller has it.
  local start end target=$work/target incremental=()
  if [ "${2:-}" = full ]; then
    target=$work/target-full
    incremental=(CARGO_INCREMENTAL=0)
  fi
  start=$(date +%s%N)
  (cd "$1" && env "${incremental[@]}" CARGO_TARGET_DIR="$target" $pin cargo check -q)
  end=$(date +%s%N)
  echo "scale=2; ($end - $start) / 1000000000" | bc
}

# `interleaved MODE NAME DIR [NAME DIR ...]`: times `check DIR MODE` on each
# crate in interleaved rounds after a warm-up, prints each round and the
# medians, and leaves the medians in `medians`, in the order given.
interleaved() {
  local mode=$1 names=() dirs=() i run line t
  shift
  while [ $# -gt 0 ]; do
    names+=("$1")
    dirs+=("$2")
    shift 2
  done
  local n=${#dirs[@]} all=()
  for i in $(seq 0 $((n - 1))); do check "${dirs[$i]}" "$mode" >/dev/null; done
  for run in $(seq "$runs"); do
    line="  run $run:"
    for i in $(seq 0 $((n - 1))); do
      t=$(check "${dirs[$i]}" "$mode")
      all+=("$t")
      line+=$(printf '   %s %6.2f s' "${names[$i]}" "$t")
    done
    echo "$line"
  done
  medians=()
  line="median:"
  for i in $(seq 0 $((n - 1))); do
    local own=()
    for run in $(seq 0 $((runs - 1))); do own+=("${all[$((run * n + i))]}"); done
    medians+=("$(median "${own[@]}")")
    line+=$(printf ' %s %.2f s' "${names[$i]}" "${medians[$i]}")
  done
  echo "$line"
}

units_part() {
  echo "derives: ${derives[*]}, and ${odd[*]} or ${even[*]}"

  local derived=$work/derived by_hand=$work/by_hand expanded dm hm d h run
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

  echo
  echo "touch src/lib.rs && cargo check, $enums enums x $variants variants, taskset -c $cpus, $runs runs each"
  interleaved "" derives "$derived" "written out" "$by_hand"
  local dm=${medians[0]} hm=${medians[1]}
  printf 'ratio to the written-out form: derives %.2fx\n' "$(echo "scale=4; $dm / $hm" | bc)"
}

# The string derives of the second layout: eight on odd enums, seven on even
# ones (which take `ToString` for `Display` and the deprecated name of
# `VariantNames`, and leave out `AsStaticStr`).
string_odd=(EnumString AsRefStr IntoStaticStr AsStaticStr EnumMessage EnumProperty Display
  VariantNames)
string_even=(EnumString AsRefStr IntoStaticStr EnumMessage EnumProperty ToString EnumVariantNames)
styles=(snake_case kebab-case SCREAMING_SNAKE_CASE camelCase title_case lowercase Train-Case)

# `attribute_items [derive]`: the second layout's enums; with `derive`, with
# their derives and attributes.
attribute_items() {
  local list e v
  echo "#![allow(warnings, clippy::all)]"
  echo "use vexil::*;"
  for e in $(seq "$enums"); do
    if [ $((e % 2)) -eq 1 ]; then
      list=$(
        IFS=,
        echo "${string_odd[*]}"
      )
    else
      list=$(
        IFS=,
        echo "${string_even[*]}"
      )
    fi
    if [ $# -gt 0 ]; then
      echo "#[derive($list)]"
      echo "#[vexil(serialize_all = \"${styles[$((e % ${#styles[@]}))]}\")]"
      [ $((e % 4)) -lt 2 ] && echo "#[vexil(ascii_case_insensitive)]"
    fi
    echo "#[derive(Clone, Copy, Debug, PartialEq)]"
    echo "pub enum Enum$e {"
    for v in $(seq "$variants"); do
      if [ $# -gt 0 ]; then
        case $((v % 4)) in
        0) echo "    #[vexil(serialize = \"v${e}_$v\", serialize = \"alias $e.$v\")]" ;;
        1) echo "    #[vexil(to_string = \"Variant $v of $e\", message = \"the variant $v\")]" ;;
        2) echo "    #[vexil(message = \"m$v\", detailed_message = \"in detail $v\", props(code = \"c$v\", kind = \"k\"))]" ;;
        3) echo "    #[vexil(serialize = \"s$v\", ascii_case_insensitive = false, props(code = \"d$v\"))]" ;;
        esac
      fi
      echo "    Variant${e}x$v,"
    done
    echo "}"
  done
}

# `floor_crate DIR EXPANSIONS`: the floor, a derive crate with vexil's derive
# names whose derives find the enum's name and return the expansion stored
# for it, parsed from text. EXPANSIONS holds one line per derive call, in the
# order the compiler makes them.
floor_crate() {
  mkdir -p "$1/src"
  cat >"$1/Cargo.toml" <<EOF
[package]
name = "floor_derive"
version = "0.0.0"
edition = "2021"
publish = false

[lib]
proc-macro = true

[workspace]
EOF
  local d line=0 e k list expansion
  {
    cat <<'EOF'
#![allow(non_snake_case)]
use proc_macro::{TokenStream, TokenTree};

fn name(input: TokenStream) -> String {
    let mut after_enum = false;
    for t in input {
        if let TokenTree::Ident(i) = t {
            let s = i.to_string();
            if after_enum {
                return s;
            }
            after_enum = s == "enum";
        }
    }
    String::new()
}
EOF
    for d in "${string_odd[@]}" ToString EnumVariantNames; do
      echo "#[proc_macro_derive($d, attributes(vexil))]"
      echo "pub fn derive_$d(input: TokenStream) -> TokenStream {"
      echo "    stored(\"$d\", &name(input)).parse().unwrap()"
      echo "}"
    done
    echo "fn stored(derive: &str, name: &str) -> &'static str {"
    echo "    match (derive, name) {"
    while IFS= read -r expansion; do
      # Which enum and derive the line is: odd enums make eight calls, even
      # ones seven.
      e=0
      k=$line
      while :; do
        e=$((e + 1))
        if [ $((e % 2)) -eq 1 ]; then list=("${string_odd[@]}"); else list=("${string_even[@]}"); fi
        [ "$k" -lt "${#list[@]}" ] && break
        k=$((k - ${#list[@]}))
      done
      printf '        ("%s", "Enum%d") => r####"%s"####,\n' "${list[$k]}" "$e" "$expansion"
      line=$((line + 1))
    done <"$2"
    echo '        _ => "",'
    echo "    }"
    echo "}"
  } >"$1/src/lib.rs"
}

attributes_part() {
  echo "string derives: ${string_odd[*]} on odd enums, ${string_even[*]} on even ones,"
  echo "with attributes on every variant"
  local derived=$work/attr_derived by_hand=$work/attr_by_hand floor=$work/attr_floor
  crate "$derived" '"std", "derive"'
  attribute_items derive >"$derived/src/lib.rs"
  crate "$by_hand" '"std"'
  attribute_items >"$by_hand/src/lib.rs"
  (cd "$derived" && VEXIL_DEBUG=1 CARGO_TARGET_DIR=$work/target cargo check -q 2>/dev/null) \
    >"$work/attr_expansions"
  cat "$work/attr_expansions" >>"$by_hand/src/lib.rs"
  echo "captured $(wc -l <"$work/attr_expansions") expansions"
  (cd "$by_hand" && CARGO_TARGET_DIR=$work/target cargo check -q)
  floor_crate "$work/floor_derive" "$work/attr_expansions"
  crate "$floor" '"std"'
  sed -i "/^vexil = /a floor_derive = { path = \"$work/floor_derive\" }" "$floor/Cargo.toml"
  # The floor's derives take the place of vexil's; the traits stay vexil's.
  attribute_items derive |
    sed 's/^use vexil::\*;$/use floor_derive::*;\nuse vexil::{AsStaticRef, EnumMessage, EnumProperty, VariantNames};/' \
      >"$floor/src/lib.rs"
  (cd "$floor" && CARGO_TARGET_DIR=$work/target cargo check -q)

  echo
  echo "touch src/lib.rs && cargo check, $enums enums x $variants variants, taskset -c $cpus, $runs runs each"
  interleaved "" derives "$derived" "written out" "$by_hand" floor "$floor"
  local dm=${medians[0]} hm=${medians[1]} fm=${medians[2]}
  printf 'ratios to the written-out form: derives %.2fx, floor %.2fx\n' \
    "$(echo "scale=4; $dm / $hm" | bc)" "$(echo "scale=4; $fm / $hm" | bc)"
}

# The third layout: one enum of 10,000 unit variants parsed through a
# perfect-hash map, `derive(EnumString)` with `use_phf` beside the derive in
# bench/phf-check on syn 2 and phf, and beside `derive(EnumString)` without
# the map.
phf_variants=10000

# `big_enum DERIVES [ATTRIBUTE]`: the enum, its names made of syllables.
big_enum() {
  local syllables=(ba ce di fo gu ha ke li mo nu pa re si to vu za) state=12345 i name k
  echo "#![allow(warnings, clippy::all)]"
  echo "#[derive($1)]"
  [ $# -gt 1 ] && echo "$2"
  echo "pub enum Big {"
  for i in $(seq "$phf_variants"); do
    state=$(((state * 1103515245 + 12345) % 2147483648))
    name=V
    for k in $(seq $((1 + state % 4))); do name+=${syllables[$(((state >> (4 * k)) % 16))]}; done
    echo "    $name$i,"
  done
  echo "}"
}

phf_part() {
  echo "one enum of $phf_variants unit variants parsed through a perfect-hash map"
  local with_map=$work/phf_vexil without=$work/phf_match reference=$work/phf_reference
  crate "$with_map" '"std", "derive"'
  big_enum "Clone, Copy, vexil::EnumString" "#[vexil(use_phf)]" >"$with_map/src/lib.rs"
  crate "$without" '"std", "derive"'
  big_enum "Clone, Copy, vexil::EnumString" >"$without/src/lib.rs"
  crate "$reference" '"std"'
  sed -i "/^vexil = /a reference-phf = { path = \"$root/bench/phf-check/reference-phf\" }\nphf = \"0.11\"" \
    "$reference/Cargo.toml"
  big_enum "Clone, Copy, reference_phf::PhfFromStr" >"$reference/src/lib.rs"
  echo
  echo "touch src/lib.rs && CARGO_INCREMENTAL=0 cargo check, taskset -c $cpus, $runs runs each"
  interleaved full use_phf "$with_map" match "$without" "syn and phf" "$reference"
  local mm=${medians[0]} wm=${medians[1]} rmed=${medians[2]}
  printf 'ratios of use_phf: to the syn and phf derive %.2fx, to the match %.2fx\n' \
    "$(echo "scale=4; $mm / $rmed" | bc)" "$(echo "scale=4; $mm / $wm" | bc)"
}

case $layout in
units) units_part ;;
attributes) attributes_part ;;
phf) phf_part ;;
*)
  units_part
  echo
  attributes_part
  echo
  phf_part
  ;;
esac

[ "$layout" = all ] || exit 0
echo
echo "core time per output token (vexil_macros/core/bench, -O2, one core)"
cmake -S vexil_macros/core/bench -B "$work/core-bench" -G Ninja >/dev/null
cmake --build "$work/core-bench" >/dev/null
env -u VEXIL_DEBUG taskset -c "${cpus%%[,-]*}" "$work/core-bench/vexil_core_bench"
