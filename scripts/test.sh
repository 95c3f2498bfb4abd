#!/usr/bin/env bash
# Sets everything up, builds the game and runs every test: unit and scenario
# tests, the window tests in a virtual X display, the Debian package (built,
# validated, installed, played and removed), and the save-file fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export SDL_AUDIODRIVER=dummy
cd build
# Unit and scenario tests in parallel; the window tests one at a time, since
# they share one X display and its keyboard focus.
ctest --output-on-failure -j2 -LE window
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -L window
cd ..
bash scripts/package_test.sh
if [ -f fuzz/run.sh ]; then
  bash fuzz/run.sh
fi
