#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages a build needs, then configures and builds it.
# Only missing packages are installed.
#   bash scripts/setup.sh play   what building and running the game needs; builds the game and its data
#   bash scripts/setup.sh test   that and everything the tests need; builds the tests and benchmarks too
#   bash scripts/setup.sh test TARGET...   the same set-up; builds only those targets (and what they need)
#   bash scripts/setup.sh web    installs what the browser build needs (scripts/web.sh builds it)
set -euo pipefail
cd "$(dirname "$0")/.."
purpose="${1:-}"
targets=("${@:2}")

# Building the game and its data (sound archive, levelled with the loudness
# meter libebur128; help pages, font, icons, manual page; the translations,
# compiled by gettext's msgfmt), and what the game
# uses while it runs: the voice's data, the
# font, the clipboard helper and the opener of the help page.
PLAY_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev libfontconfig-dev
  libespeak-ng-dev espeak-ng-data libsonic-dev libspeechd-dev libbrlapi-dev
  libzip-dev libvorbis-dev libogg-dev libunistring-dev libfmt-dev gettext
  libfluidsynth-dev fluid-soundfont-gm fonts-dejavu-core libebur128-dev
  librsvg2-bin gzip xclip xdg-utils
)
# The tests on top: GoogleTest, the X server and its tools for the window
# tests, python3 for the save files' reference, chromium for the help page,
# clang for the fuzzer, a private speech-dispatcher and brltty, and what
# builds and checks the Debian packages, and a compiler cache for rebuilds;
# the key-to-ear benchmark records a sound server (libpulse, libpipewire)
# and presses keys as a keyboard does (XTest).
TEST_PACKAGES=(
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-utils libpulse-dev libpipewire-0.3-dev libxtst-dev
  python3 chromium clang libclang-rt-14-dev
  speech-dispatcher brltty
  file dpkg-dev desktop-file-utils appstream appstream-compose lintian man-db
  ccache
)

# The browser build on top of what building the game needs (its sound
# archive and help pages are made by the game's native tools): emscripten,
# with Debian's acorn for its JavaScript optimiser, and npm for the page's
# packages and the tools that serve and test the site, which drive chromium.
# (npm comes with some builds of nodejs; Debian's own is the package npm.)
WEB_PACKAGES=(emscripten node-acorn nodejs chromium)

case "$purpose" in
  play) wanted=("${PLAY_PACKAGES[@]}") tests=OFF werror=OFF ;;
  # The tests build with warnings as errors: a new warning fails the check.
  # The browser's packages too, since the test command builds the site: one
  # apt call installs everything a fresh machine lacks.
  test) wanted=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}") tests=ON werror=ON ;;
  web) wanted=("${PLAY_PACKAGES[@]}" "${WEB_PACKAGES[@]}") ;;
  *) echo "usage: bash scripts/setup.sh play|test|web" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ "$purpose" != play ] && ! command -v npm >/dev/null && missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  # Another install running at the same time (a second build, the system's
  # own updates) is waited for rather than failing the set-up.
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi

[ "$purpose" = web ] && exit 0

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_TESTS="$tests" -DZW_WERROR="$werror"
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build build -j"$(nproc)" --target "${targets[@]}"
else
  cmake --build build -j"$(nproc)"
fi
