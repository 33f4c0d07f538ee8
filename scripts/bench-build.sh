#!/usr/bin/env bash
# Build-time benchmark: a clean `cargo build -p vexil` (the runtime crate and
# the derive crate with its C++ core) next to a clean build of a minimal
# derive crate on syn 2 (features = ["full"]), quote and proc-macro2, which
# this script writes into a temporary directory. Both are built with
# `-jCORES` in an empty target directory, pinned to cores 0..CORES-1, three
# times each, interleaved; it prints every time, the medians and their
# ratio, then where the `cargo build --timings` report of vexil's last run
# is and the longest units in it.
#
# Both builds run with CARGO_INCREMENTAL=0: a user's build compiles vexil as
# a registry dependency, which cargo never compiles incrementally, while here
# its crates are workspace members, for which incremental compilation adds
# about half a second to a clean build.
#
# Usage: scripts/bench-build.sh [CORES]   (default 2; RUNS=n sets the number
# of runs, default 3; CPUS=list pins to other cores, as taskset -c reads it,
# on a machine whose first cores are busy)
#
# The reference crate's dependencies come from crates.io: the first run
# fetches them (before any timing).
set -euo pipefail
cd "$(dirname "$0")/.."
script_name=bench-build.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh
root=$PWD
cores=${1:-2}
runs=${RUNS:-3}
work=$(mktemp -d /tmp/vexil-bench-build.XXXXXX)
trap 'rm -rf "$work/target-"*' EXIT

# The reference: one derive that parses the whole item with syn and quotes an
# impl back.
ref=$work/reference
mkdir -p "$ref/src"
cat >"$ref/Cargo.toml" <<'EOF'
[package]
name = "reference-derive"
version = "0.0.0"
edition = "2021"
publish = false

[lib]
proc-macro = true

[dependencies]
proc-macro2 = "1"
quote = "1"
syn = { version = "2", features = ["full"] }

[workspace]
EOF
cat >"$ref/src/lib.rs" <<'EOF'
use proc_macro::TokenStream;
use quote::quote;
use syn::{parse_macro_input, Data, DeriveInput};

#[proc_macro_derive(VariantCount)]
pub fn variant_count(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let name = &input.ident;
    let (impl_generics, ty_generics, where_clause) = input.generics.split_for_impl();
    let count = match &input.data {
        Data::Enum(data) => data.variants.len(),
        _ => {
            return syn::Error::new_spanned(name, "expected an enum")
                .to_compile_error()
                .into()
        }
    };
    quote! {
        impl #impl_generics #name #ty_generics #where_clause {
            pub const COUNT: usize = #count;
        }
    }
    .into()
}
EOF

echo "fetching dependencies (not timed)"
(cd "$ref" && cargo fetch -q)
cargo fetch -q

cpus=${CPUS:-0-$((cores - 1))}
pin="taskset -c $cpus"
# Seconds, with two decimals, of one clean build: `build DIR TARGET ARGS...`.
build() {
  local dir=$1 target=$2
  shift 2
  rm -rf "$target"
  local start end
  start=$(date +%s%N)
  (cd "$dir" && CARGO_INCREMENTAL=0 CARGO_TARGET_DIR=$target $pin cargo build -q --offline "-j$cores" "$@")
  end=$(date +%s%N)
  echo "scale=2; ($end - $start) / 1000000000" | bc
}


echo "clean builds on $cores cores (taskset -c $cpus), $runs runs each, interleaved"
vexil_times=()
ref_times=()
for run in $(seq "$runs"); do
  v=$(build "$root" "$work/target-vexil" -p vexil --timings)
  r=$(build "$ref" "$work/target-ref")
  printf '  run %d: vexil %6.2f s   syn reference %6.2f s\n' "$run" "$v" "$r"
  vexil_times+=("$v")
  ref_times+=("$r")
done
vm=$(median "${vexil_times[@]}")
rm=$(median "${ref_times[@]}")
printf 'median: vexil %.2f s, syn reference %.2f s, ratio %.2fx\n' "$vm" "$rm" \
  "$(echo "scale=4; $vm / $rm" | bc)"

# Keep the last timing report, and list its longest units.
report=$work/cargo-timing-vexil.html
cp "$work/target-vexil/cargo-timings/cargo-timing.html" "$report"
echo
echo "cargo build --timings report of vexil's last run: $report"
python3 - "$report" <<'EOF' || true
import json, re, sys
html = open(sys.argv[1]).read()
match = re.search(r"const UNIT_DATA = (\[.*?\]);\n", html, re.S)
units = json.loads(match.group(1)) if match else []
print("longest units (start .. end, seconds):")
for u in sorted(units, key=lambda u: -u["duration"])[:8]:
    kind = " (" + u["target"].strip() + ")" if u["target"].strip() else ""
    print(f"  {u['name']} {u['version']}{kind}: {u['duration']:.2f}"
          f"   [{u['start']:.2f} .. {u['start'] + u['duration']:.2f}]")
EOF
