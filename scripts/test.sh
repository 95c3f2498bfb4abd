#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the game and its tests need, builds both and runs every
# test: unit and scenario tests, the sound check of the mix, the key storms
# and the long game, the window tests (each in a virtual X display of its
# own), the Debian packages (built twice to the same bytes, validated,
# installed, played, upgraded and removed), the unit and scenario tests again
# under the address and undefined-behaviour sanitizers, the save-file
# fuzzer, and the browser build with the golden games played in Chromium and
# its page checked by axe-core.
#
# bash scripts/test.sh --quick is the edit loop: the build, the unit and
# scenario tests and the golden games; the platform, sound and window tests
# are left to the full run.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
# The compiler cache finds the objects of another clone of the same sources.
export CCACHE_BASEDIR="$(pwd)" CCACHE_NOHASHDIR=true
# Each stage says how long it took, so that a slow one shows.
stage() {
  local name="$1" from=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "stage \"$name\": $((SECONDS - from)) s$([ "$status" = 0 ] || echo ", failed")"
  return "$status"
}
if [ "${1:-}" = "--quick" ]; then
  # Only what the edit loop's tests run: the game and the unit and scenario tests.
  stage "set-up and build" bash scripts/setup.sh test zestwick zw_sim_tests zw_unit_tests zw_scenario_tests
  export SDL_AUDIODRIVER=dummy
  cd build
  stage "unit and scenario" ctest --output-on-failure -j2 -L 'unit|scenario'
  echo "all stages: $((SECONDS - started)) s"
  exit 0
fi
stage "set-up and build" bash scripts/setup.sh test
export SDL_AUDIODRIVER=dummy
cd build
# From here two lanes run side by side. The window tests and the package
# test spend most of their time waiting on the game's own timers and voice,
# on X and on apt; they run as one lane beside the tests that keep both
# processors busy. That lane's output is kept in waiting_lane.log and shown
# when it ends.
#
# Waiting lane: the window tests two at a time, each under an X display of
# its own (tests/window/own_display.sh), with the archive rebuilt from
# scratch beside them (it must give the same bytes); then the Debian packages.
archive_rebuild=SoundArchive.TheSameBuildMakesTheSameBytes
window_and_archive() {
  (cd tests && ./zw_sound_tests --gtest_filter="$archive_rebuild" >../archive_rebuild.log 2>&1) &
  local rebuild=$! status=0
  ctest --output-on-failure -j2 -L window || status=1
  if ! wait "$rebuild" || ! grep -q '^\[  PASSED  \] 1 test' archive_rebuild.log; then
    cat archive_rebuild.log
    status=1
  fi
  return "$status"
}
waiting_lane() {
  local status=0
  stage "window and archive rebuild" window_and_archive || status=1
  (cd .. && stage "packages" bash scripts/package_test.sh) || status=1
  return "$status"
}
lane_log="$(pwd)/waiting_lane.log"
waiting_lane >"$lane_log" 2>&1 &
lane=$!
# Whatever ends the busy lane, the waiting lane is waited for (the package
# test removes what it installed) and its output shown.
lane_status=0
finish_lane() {
  [ -n "$lane" ] || return 0
  wait "$lane" || lane_status=$?
  lane=""
  echo "--- the window tests and the package test ---"
  cat "$lane_log"
}
trap finish_lane EXIT

# Busy lane: the unit, scenario and platform tests in parallel; the checks of
# the built sound archive and the sound check of the mix, which prints its
# table of loudness and mix figures every time; the storms (random keys and a
# long game, label "storm"); the sanitizers and the fuzzer.
stage "unit, scenario and platform" ctest --output-on-failure -j2 -L 'unit|scenario|platform'
sound_checks() {
  ctest --output-on-failure -j2 -L sound -E "^(sound\.mix|$archive_rebuild)\$" && ctest --verbose -R '^sound\.mix$'
}
stage "sound check" sound_checks
stage "storms" ctest --output-on-failure -L storm
cd ..
# The browser build (scripts/web.sh builds build-web/site/), the golden games
# played on it in Chromium, the player's files when storage fails, the help
# page in a new tab and the farewell's address, the sound
# without the browser's Vorbis and the sound check of what the page plays,
# axe-core's check of the page, and the page with the player's screen reader
# (tests/web/).
browser_tests() {
  bash scripts/web.sh build || return 1
  local status=0
  export NODE_PATH="$(pwd)/build-web/npm/node_modules"
  node tests/web/golden_games.cjs build-web/site build/tests/zw_golden_save || status=1
  node tests/web/page_files.cjs build-web/site build/tests/zw_golden_save || status=1
  node tests/web/page_links.cjs build-web/site build/tests/zw_golden_save || status=1
  node tests/web/page_sound.cjs build-web/site build/tests/zw_browser_mix_check || status=1
  node tests/web/page_accessibility.cjs build-web/site || status=1
  node tests/web/page_voice.cjs build-web/site build/tests/zw_golden_save || status=1
  node tests/web/page_reader.cjs build-web/site || status=1
  return "$status"
}
stage "browser" browser_tests
stage "sanitizers" bash scripts/test_sanitized.sh
if [ -f fuzz/run.sh ]; then
  stage "fuzzer" bash fuzz/run.sh
fi
finish_lane
if [ "$lane_status" != 0 ]; then
  echo "the window tests or the package test failed" >&2
  exit 1
fi
echo "all stages: $((SECONDS - started)) s"
