# The benchmarks' peer, sourced by bench/run and bench/programs: sets
# dfrotz to Debian's frotz and checks for the Inform 6 compiler and
# library, installing them with apt-get when they are missing (as root).
# Needs say and fail from the script that sources it.
dfrotz=
find_peer() {
  dfrotz=$(command -v dfrotz || true)
  [ -n "$dfrotz" ] || { [ -x /usr/games/dfrotz ] && dfrotz=/usr/games/dfrotz; } || true
  [ -n "$dfrotz" ] && command -v inform6 >/dev/null 2>&1 &&
    [ -f /usr/share/inform6/library/parser.h ]
}

if ! find_peer; then
  [ "$(id -u)" = 0 ] || fail "dfrotz and inform6 are missing; install frotz, inform6-compiler and inform6-library (as root: apt-get install frotz inform6-compiler inform6-library)"
  say "installing frotz, inform6-compiler and inform6-library"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 \
    frotz inform6-compiler inform6-library >&2 || fail "apt-get install failed"
  find_peer || fail "dfrotz or inform6 still missing after the installation"
fi
