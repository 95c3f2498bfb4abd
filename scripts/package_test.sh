#!/usr/bin/env bash
# Builds the Debian package from ./build, checks it and its files with
# Debian's and freedesktop's validators, installs it with apt-get, plays the
# installed game under Xvfb with a fresh HOME from another folder (a new game
# saved, then greeted by name), and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

(cd build && cpack -G DEB)
deb="$(ls "$root"/build/zestwick_*.deb)"
echo "Package: $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb --field "$deb" Depends Recommends

echo "lintian:"
lintian --fail-on error,warning --info --pedantic "$deb"

work="$(mktemp -d "${TMPDIR:-/tmp}/zestwick-package.XXXXXX")"
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y zestwick >/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "$deb"
installed=1

fail() { echo "package test: $*" >&2; exit 1; }

# The installed files, as the desktop, the software catalogue and man see them.
desktop-file-validate /usr/share/applications/zestwick.desktop
appstreamcli validate --no-net --pedantic /usr/share/metainfo/*.zestwick.metainfo.xml
man_warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
  /usr/share/man/man6/zestwick.6.gz 2>&1 >/dev/null)"
[ -z "$man_warnings" ] || fail "man page warnings: $man_warnings"
for f in /usr/bin/zestwick /usr/share/zestwick/sfx.zip /usr/share/zestwick/help.html \
  /usr/share/icons/hicolor/scalable/apps/zestwick.svg /usr/share/icons/hicolor/48x48/apps/zestwick.png; do
  [ -f "$f" ] || fail "$f is not installed"
done

# The options are answered without a window (no display at all).
version="$(dpkg-query -W -f='${Version}' zestwick)"
[ "$(env -u DISPLAY zestwick --version)" = "zestwick $version" ] || fail "--version does not say $version"
env -u DISPLAY zestwick --help | grep -q '^Usage: zestwick' || fail "--help gives no usage"
set +e
err="$(env -u DISPLAY zestwick --fullscreen 2>&1 >/dev/null)"
status=$?
set -e
[ "$status" = 2 ] || fail "an unknown option gave status $status, not 2"
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "an unknown option gave more than one line: $err"

# A home folder that cannot hold the game's folders: the game says so in
# words, logs it where it can, and still starts (its files in a stand-in
# folder under TMPDIR, made anew each time).
mkdir -p "$work/tmp" && echo "a file, not a folder" > "$work/not-a-home"
# The game is stopped once it has spoken its loading line.
cat > "$work/run_homeless.sh" <<'SH'
cd "$1" || exit 1
zestwick 2> "$1/stderr.txt" &
game=$!
for _ in $(seq 150); do
  grep -qs "is loading" "$1"/tmp/zestwick-*/"text output.txt" && break
  sleep 0.2
done
kill -KILL "$game"
SH
set +e
HOME="$work/not-a-home" TMPDIR="$work/tmp" SDL_AUDIODRIVER=dummy SPEECHD_ADDRESS="unix_socket:$work/no-speechd.sock" \
  xvfb-run -a -s "-screen 0 640x480x24" bash "$work/run_homeless.sh" "$work"
set -e
grep -q "cannot be made" "$work/stderr.txt" || fail "an unusable home was not reported: $(cat "$work/stderr.txt")"
stand_in="$(ls -d "$work"/tmp/zestwick-*)"
grep -q "cannot be made" "$stand_in/Errors.log" || fail "an unusable home is not in the error log"
grep -qx "Zestwick is loading, one moment please..." "$stand_in/text output.txt" ||
  fail "the game did not start without its home folder"

# The installed game played in a window, driven like the game folder's tests.
SDL_AUDIODRIVER=dummy ZW_INSTALLED_GAME=/usr/bin/zestwick xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/tests/zw_window_tests" --gtest_filter='InstalledGame.*' 2>&1 |
  tee "$work/window.log"
grep -q '^\[  PASSED  \] 1 test' "$work/window.log" || fail "the installed game's window test did not pass"
grep -q 'SKIPPED' "$work/window.log" && fail "the installed game's window test was skipped"

DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y zestwick
installed=0
[ ! -e /usr/bin/zestwick ] || fail "/usr/bin/zestwick is still there after removal"
echo "package test: passed"
