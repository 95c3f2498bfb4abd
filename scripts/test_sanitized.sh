#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the business's own tests and the unit, platform and scenario tests
# with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and
# runs them (the business's carry the label "unit"): any report from the
# game's own code stops the test that caused it, and the run fails. Then
# the real game, built the same way, plays from its title to its farewell in
# a window of its own, with the ordinary build's data: a leak of its own at
# exit fails it too.
# Leaks inside system libraries that the game cannot free are suppressed in
# tests/sanitizer/lsan.supp, one library per entry; nothing of the game's is.
# This tree makes no sound archive, so the checks of the built archive (label
# "sound") are left to the ordinary build, and the real game's run needs the
# ordinary build's game folder (build/game, made by scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

asan="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export ASAN_OPTIONS="$asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy

# Warnings stay warnings here: GCC's maybe-uninitialized analysis gives false
# alarms on instrumented code; the ordinary build is where warnings count.
# -O1 with line tables only (-g1) compiles in about half the time of -O2 -g
# with the sanitizers, and their reports keep every function, file and line.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_SANITIZE=ON -DZW_WERROR=OFF \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
cmake --build build-asan -j"$(nproc)" --target zw_sim_tests zw_unit_tests zw_platform_tests zw_scenario_tests zestwick
cd build-asan
# The unit tests reach system libraries (libspeechd, GLib) built without frame
# pointers: full allocation stacks let the suppressions name the function.
ASAN_OPTIONS="$asan:fast_unwind_on_malloc=0" ctest --output-on-failure -j2 -L 'unit|platform'
ctest --output-on-failure -j2 -L scenario
cd "$root"
if [ ! -f build/game/sfx.zip ]; then
  echo "the sanitized real game needs the ordinary build's game folder (build/game with its sfx.zip)" >&2
  exit 1
fi
tests/window/own_display.sh bash tests/sanitizer/real_game.sh build-asan/game/zestwick build/game
