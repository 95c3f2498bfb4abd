#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running the game needs, builds the game and its
# data (no tests) and starts it from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
cd build/game
exec ./zestwick
