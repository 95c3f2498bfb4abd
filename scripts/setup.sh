#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested,
# then configures and builds it. Only missing packages are installed.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libespeak-ng-dev espeak-ng-data libsonic-dev libsonic0 libspeechd-dev speech-dispatcher
  libbrlapi-dev brltty
  libzip-dev libvorbis-dev libogg-dev libunistring-dev
  libfluidsynth-dev fluid-soundfont-gm fonts-dejavu-core libebur128-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip xdg-utils x11-utils
  python3 unzip chromium clang libclang-rt-14-dev
  libfontconfig-dev librsvg2-bin gzip file dpkg-dev
  desktop-file-utils appstream lintian man-db
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
