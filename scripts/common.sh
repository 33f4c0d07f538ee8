# Shell helpers of the repository's scripts; source it after setting
# `script_name`, the name failures are reported under.

say() { printf '%s\n' "$*"; }
fail() {
  say "$script_name: $*" >&2
  exit 1
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    fail "needs root (or sudo) to run: $*"
  fi
}

apt_updated=0
apt_update() {
  [ "$apt_updated" -eq 0 ] || return 0
  command -v apt-get >/dev/null || fail "no apt-get: install the missing tools with the system's package manager"
  as_root apt-get update -q || fail "apt-get update failed"
  apt_updated=1
}

# apt_install PACKAGE...: installs from Debian's packages.
apt_install() {
  say "installing from Debian's packages: $*"
  apt_update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@" ||
    fail "could not install: $*"
}

# median NUMBER...: the middle one (the lower middle of an even count).
median() { printf '%s\n' "$@" | sort -n | sed -n "$(((${#@} + 1) / 2))p"; }

# The name of Debian's compiler-rt package (sanitizer and libFuzzer runtimes)
# of the installed clang, libclang-rt-N-dev.
clang_rt_package() {
  local major
  major=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n1)
  [ -n "$major" ] || fail "cannot tell the version of clang++"
  say "libclang-rt-$major-dev"
}
