#!/usr/bin/env bash
# Sets everything up, builds the game and starts it from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build/game
exec ./zestwick
