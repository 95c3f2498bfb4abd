#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the game and its tests need, builds both and runs every
# test: unit and scenario tests, the sound check of the mix, the key storms
# and the long game, the window tests (each in a virtual X display of its
# own), the Debian packages (built twice to the same bytes, validated,
# installed, played, upgraded and removed), the unit and scenario tests again
# under the address and undefined-behaviour sanitizers, and the save-file
# fuzzer.
#
# bash scripts/test.sh --quick is the edit loop: the build, the unit and
# scenario tests and the golden games, without the slow archive rebuild.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
# The compiler cache finds the objects of another clone of the same sources.
export CCACHE_BASEDIR="$(pwd)" CCACHE_NOHASHDIR=true
# Each stage says how long it took, so that a slow one shows.
stage() {
  local name="$1" from=$SECONDS
  shift
  "$@"
  echo "stage \"$name\": $((SECONDS - from)) s"
}
stage "set-up and build" bash scripts/setup.sh test

export SDL_AUDIODRIVER=dummy
cd build
if [ "${1:-}" = "--quick" ]; then
  ctest --output-on-failure -j2 -L 'unit|scenario' -E '^SoundArchive\.TheSameBuildMakesTheSameBytes$'
  exit 0
fi
# Unit and scenario tests in parallel, then the storms (random keys and a long
# game, label "storm"); the window tests two at a time, each under an X
# display of its own (tests/window/own_display.sh).
# The archive rebuilt from scratch must give the same bytes: that test runs
# beside the window tests, which mostly wait on the game's own timers.
archive_rebuild=SoundArchive.TheSameBuildMakesTheSameBytes
stage "unit and scenario" ctest --output-on-failure -j2 -L 'unit|scenario' -E "^$archive_rebuild\$"
# The sound check prints its table of loudness and mix figures every time.
stage "sound check" ctest --verbose -L sound
stage "storms" ctest --output-on-failure -L storm
window_and_archive() {
  (cd tests && ./zw_unit_tests --gtest_filter="$archive_rebuild" >../archive_rebuild.log 2>&1) &
  local rebuild=$! status=0
  ctest --output-on-failure -j2 -L window || status=1
  if ! wait "$rebuild" || ! grep -q '^\[  PASSED  \] 1 test' archive_rebuild.log; then
    cat archive_rebuild.log
    status=1
  fi
  return "$status"
}
stage "window and archive rebuild" window_and_archive
cd ..
stage "packages" bash scripts/package_test.sh
stage "sanitizers" bash scripts/test_sanitized.sh
if [ -f fuzz/run.sh ]; then
  stage "fuzzer" bash fuzz/run.sh
fi
echo "all stages: $((SECONDS - started)) s"
