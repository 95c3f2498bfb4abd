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
#   bash scripts/test.sh           every stage
#   bash scripts/test.sh --quick   the edit loop: the build, the unit and
#                                  scenario tests and the golden games
#   bash scripts/test.sh --busy    every stage (or --quick's) while one busy
#                                  process per processor runs beside them, as
#                                  on a shared or cheap machine
#
# Every stage runs even when one before it failed, so that one failure does
# not hide whether the rest holds; the summary at the end lists each stage's
# time and result, and the run fails if any stage did.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
started=$SECONDS
quick=0 busy=0
for option in "$@"; do
  case "$option" in
    --quick) quick=1 ;;
    --busy) busy=1 ;;
    *) echo "usage: bash scripts/test.sh [--quick] [--busy]" >&2; exit 2 ;;
  esac
done
# The compiler cache finds the objects of another clone of the same sources.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true

# Each stage's line goes to the ledger as it ends: name, seconds, result.
# Both lanes below write to it, a whole line at a time.
ledger="$(mktemp "${TMPDIR:-/tmp}/zestwick-stages.XXXXXX")"
stage() {
  local name="$1" from=$SECONDS status=0
  shift
  "$@" || status=$?
  local result=passed
  [ "$status" = 0 ] || result=FAILED
  printf '%s\t%s\t%s\n' "$name" "$((SECONDS - from))" "$result" >>"$ledger"
  echo "stage \"$name\": $((SECONDS - from)) s$([ "$status" = 0 ] || echo ", failed")"
  return 0
}
skipped() { printf '%s\t-\tnot run (%s)\n' "$1" "$2" >>"$ledger"; }
summary() {
  echo
  echo "=== summary ==="
  awk -F'\t' '{ printf "  %-30s %6s s  %s\n", $1, $2, $3 }' "$ledger"
  local failed
  failed="$(grep -c -v $'\tpassed$' "$ledger" || true)"
  echo "all stages: $((SECONDS - started)) s; $([ "$failed" = 0 ] && echo "every stage passed" || echo "$failed did not pass")"
  rm -f "$ledger"
  [ "$failed" = 0 ]
}

# The busy machine: one process per processor spinning at normal priority
# for the whole run.
spinners=()
stop_spinners() {
  [ ${#spinners[@]} -gt 0 ] && kill "${spinners[@]}" 2>/dev/null
  spinners=()
  return 0
}
if [ "$busy" = 1 ]; then
  for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    spinners+=($!)
  done
  echo "busy: ${#spinners[@]} spinning processes beside the tests"
fi

if [ "$quick" = 1 ]; then
  # Only what the edit loop's tests run: the game and the unit and scenario tests.
  trap stop_spinners EXIT
  stage "set-up and build" bash scripts/setup.sh test zestwick zw_sim_tests zw_unit_tests zw_scenario_tests
  if grep -q $'\tpassed$' "$ledger"; then
    stage "unit and scenario" env SDL_AUDIODRIVER=dummy ctest --test-dir build --output-on-failure -j2 -L 'unit|scenario'
  else
    skipped "unit and scenario" "the build failed"
  fi
  stop_spinners
  summary
  exit
fi

stage "set-up and build" bash scripts/setup.sh test
if ! grep -q $'\tpassed$' "$ledger"; then
  stop_spinners
  for s in "window and archive rebuild" packages "unit, scenario and platform" "sound check" storms browser \
    sanitizers fuzzer; do
    skipped "$s" "the build failed"
  done
  summary
  exit 1
fi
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
  stage "window and archive rebuild" window_and_archive
  (cd .. && stage "packages" bash scripts/package_test.sh)
}
lane_log="$(pwd)/waiting_lane.log"
waiting_lane >"$lane_log" 2>&1 &
lane=$!
# Whatever ends the busy lane, the waiting lane is waited for (the package
# test removes what it installed) and its output shown.
finish_lane() {
  [ -n "$lane" ] || return 0
  wait "$lane" || true
  lane=""
  echo "--- the window tests and the package test ---"
  cat "$lane_log"
}
trap 'finish_lane; stop_spinners' EXIT

# Busy lane: the unit, scenario and platform tests in parallel; the checks of
# the built sound archive and the sound check of the mix, which prints its
# table of loudness and mix figures every time; the storms (random keys and a
# long game, label "storm"); the sanitizers and the fuzzer.
stage "unit, scenario and platform" ctest --output-on-failure -j2 -L 'unit|scenario|platform'
sound_checks() {
  local status=0
  ctest --output-on-failure -j2 -L sound -E "^(sound\.mix|$archive_rebuild)\$" || status=1
  ctest --verbose -R '^sound\.mix$' || status=1
  return "$status"
}
stage "sound check" sound_checks
stage "storms" ctest --output-on-failure -L storm
cd ..
# The browser build (scripts/web.sh builds build-web/site/, taking the sound
# archive and help pages from build/), the golden games played on it in
# Chromium, the player's files when storage fails, the help page in a new tab
# and the farewell's address, the sound without the browser's Vorbis and the
# sound check of what the page plays, axe-core's check of the page, and the
# page with the player's screen reader
# (tests/web/).
browser_tests() {
  ZW_WEB_NATIVE_BUILD="$root/build" bash scripts/web.sh build || return 1
  local status=0
  export NODE_PATH="$root/build-web/npm/node_modules"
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
stage "fuzzer" bash fuzz/run.sh
finish_lane
stop_spinners
summary
