#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays every golden game again and writes what it heard over
# tests/golden/*.txt. Read `git diff tests/golden` before committing: each
# changed line is something a player now hears or sees differently.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target zw_scenario_tests -j"$(nproc)"
ZW_UPDATE_GOLDEN=1 build/tests/zw_scenario_tests --gtest_filter='Games/*GoldenGame.*' --gtest_brief=1
git status --short tests/golden
