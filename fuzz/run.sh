#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer target for the save-file reader with clang (address and
# undefined-behaviour sanitizers), seeds it with real save and settings files
# and runs it for a bounded time. Exits non-zero on any crash or sanitizer
# report. FUZZ_SECONDS sets the time (60 by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${FUZZ_SECONDS:-60}"
work="$(mktemp -d "${TMPDIR:-/tmp}/zestwick-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# Inputs that fail are kept here for a rerun: unpack_fuzzer FILE
artifacts="${FUZZ_ARTIFACTS:-${TMPDIR:-/tmp}/zestwick-fuzz-artifacts}"
mkdir -p "$artifacts" "$work/corpus"
# The same leaks are forgiven as in the other sanitizer runs (none of the
# fuzzer's libraries has one today).
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"

# The fuzzer's own build tree, configured with clang and ZW_FUZZER.
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZW_FUZZER=ON >/dev/null
cmake --build "$build" --target make_seeds unpack_fuzzer -j"$(nproc)"
cp "$build/fuzz/make_seeds" "$build/fuzz/unpack_fuzzer" "$work/"

"$work/make_seeds" "$work/corpus"
# Files as another writer makes them: equal texts repeated in full, no fetches.
if command -v python3 >/dev/null; then
  python3 - "$work/corpus" <<'PY'
import pickle, sys
folder = sys.argv[1]
days = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
game = {"pname": "Ana", "lemons": 0, "sugar": 0, "cups": 0, "cash": 25, "glasses_sold": [0, 0],
        "profits": [0, 0], "day": 1, "day_list": days, "daily_weather": "hot", "rain": 0,
        "goal": [50.0, 2**40], "sale": [], "event_list": [], "orders": [[3, "cups", 100, 2.5]],
        "boards": 0, "posters": 0, "speedplay": 0, "mode": 2, "cart": [["lemons", 1, 0.5]] * 3}
with open(folder + "/psave-python", "wb") as f: f.write(pickle.dumps(game, protocol=3))
with open(folder + "/dsave-python", "wb") as f:
    f.write(pickle.dumps({"music_volume": 1, "tts_settings": [None, 300, 0.5]}, protocol=3))
PY
fi

echo "Fuzzing the save-file reader for ${seconds} s ..."
if ! "$work/unpack_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/save_format.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 "$work/corpus"; then
  echo "The fuzzer found a fault; the failing input is in $artifacts" >&2
  exit 1
fi
