#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the game and its tests need, builds both and runs every
# test: unit and scenario tests, the key storms and the long game, the window
# tests in a virtual X display, the Debian packages (built twice to the same
# bytes, validated, installed, played, upgraded and removed), the unit and scenario tests again under the address and
# undefined-behaviour sanitizers, and the save-file fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test

export SDL_AUDIODRIVER=dummy
cd build
# Unit and scenario tests in parallel, then the storms (random keys and a long
# game, label "storm"); the window tests one at a time, since they share one
# X display and its keyboard focus.
ctest --output-on-failure -j2 -L 'unit|scenario'
ctest --output-on-failure -L storm
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -L window
cd ..
bash scripts/package_test.sh
bash scripts/test_sanitized.sh
if [ -f fuzz/run.sh ]; then
  bash fuzz/run.sh
fi
