#!/usr/bin/env bash
# Checks that vexil can be added to a workspace whose lock file already pins
# the oldest cc that vexil_macros accepts, without `cargo update`: cargo must resolve vexil next to that cc,
# keeping it. Prints nothing when it can; exits non-zero with cargo's words
# when it cannot. Needs the crates.io index (the scratch workspace's lock
# file is made from it).
set -euo pipefail
cd "$(dirname "$0")/.."
script_name=check-oldest-cc.sh
# shellcheck source=scripts/common.sh
. scripts/common.sh
root=$PWD

# The oldest cc vexil claims to work with; vexil_macros/Cargo.toml says why.
# Written here rather than read from there, so that raising the requirement
# (as adding cc anew with the latest version does) fails this check.
oldest=1.0.38

work=$(mktemp -d /tmp/vexil-oldest-cc.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src"
: >"$work/src/lib.rs"
manifest() {
  cat <<TOML
[package]
name = "oldest-cc-check"
version = "0.0.0"
edition = "2021"
publish = false

[build-dependencies]
cc = "=$oldest"

[dependencies]
$1

[workspace]
TOML
}

# A workspace that locked the oldest cc before it knew vexil...
manifest "" >"$work/Cargo.toml"
(cd "$work" && cargo generate-lockfile -q) || fail "could not lock cc $oldest"
# ...then adds vexil, and cargo resolves it without being asked to update.
manifest "vexil = { path = \"$root/vexil\" }" >"$work/Cargo.toml"
if ! out=$(cd "$work" && cargo metadata -q --format-version 1 2>&1 >/dev/null); then
  printf '%s\n' "$out" >&2
  fail "vexil does not resolve next to a locked cc $oldest"
fi
versions=$(sed -n '/^name = "cc"$/{n;s/^version = "\(.*\)"$/\1/p}' "$work/Cargo.lock")
[ "$versions" = "$oldest" ] || fail "the lock file holds cc ${versions:-none}, not $oldest alone"
grep -q '^name = "vexil_macros"$' "$work/Cargo.lock" || fail "vexil_macros is missing from the lock file"
