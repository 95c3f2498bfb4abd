#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real game built with the sanitizers, played briefly in a window of its
# own: from its title to the start menu, then F4 and the farewell. Any report
# (a leak of the game's own among them; the libraries' are suppressed by name
# in lsan.supp) or an exit status other than 0 fails it.
#   real_game.sh PROGRAM GAME_FOLDER
# The game's data (the sound archive above all) come from GAME_FOLDER, a
# built game folder; PROGRAM takes the place of its program in a copy.
# Runs under an X display of its own (tests/window/own_display.sh).
set -euo pipefail
program="$1"
game_folder="$2"
copy="$(mktemp -d "${TMPDIR:-/tmp}/zestwick-asan-game.XXXXXX")"
pid=""
finish() {
  [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$copy"
}
trap finish EXIT
cp -a "$game_folder/." "$copy/"
rm -f "$copy/data/psave" "$copy/data/dsave" "$copy/data/Errors.log" "$copy/data/text output.txt"
cp "$program" "$copy/zestwick"
transcript="$copy/data/text output.txt"

# No screen reader, braille server or browser of the machine's: none is needed.
# SDL draws the window through Mesa's software GL driver unless told to draw
# straight to X. That driver leaks two blocks at exit and is unloaded before
# the leak check, which leaves their frames without a name to suppress them by.
SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0 ZW_TEST_TIME_SCALE=0.1 LANGUAGE= LC_ALL=C.UTF-8 \
  SPEECHD_ADDRESS="unix_socket:$copy/no-speechd.sock" BRLAPI_HOST=":zw-asan-none" BROWSER=true \
  "$copy/zestwick" 2>"$copy/stderr.txt" &
pid=$!

# Waits for a line in the transcript, pressing the key (if any) every few
# seconds meanwhile: a key that lands while the game speaks is taken by the
# speech. The deadline is generous: the sanitized game on a busy machine is
# slow, and only a game that never says the line should fail.
wait_for() {
  local line="$1" key="${2:-}" deadline=$((SECONDS + 300))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if grep -qxF "$line" "$transcript" 2>/dev/null; then return 0; fi
    kill -0 "$pid" 2>/dev/null || break
    if [ -n "$key" ]; then
      window="$(xdotool search --class zestwick 2>/dev/null | head -n 1 || true)"
      [ -z "$window" ] || xdotool windowfocus --sync "$window" key "$key" >/dev/null 2>&1 || true
      sleep 2
    else
      sleep 0.5
    fi
  done
  echo "the sanitized game never said \"$line\"" >&2
  return 1
}

status=0
{ wait_for "Press any key to start." && wait_for "Please choose an option." space &&
  wait_for "Thank you for playing!" F4; } || status=1
if [ "$status" = 0 ]; then
  deadline=$((SECONDS + 300))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the sanitized game did not end after its farewell" >&2
    status=1
  fi
fi
kill -KILL "$pid" 2>/dev/null || true
exit_status=0
wait "$pid" 2>/dev/null || exit_status=$?
pid=""
if [ "$status" != 0 ] || [ "$exit_status" != 0 ] || grep -q "Sanitizer\|runtime error" "$copy/stderr.txt"; then
  echo "the sanitized game failed (exit status $exit_status); its standard error:" >&2
  cat "$copy/stderr.txt" >&2
  [ ! -f "$copy/data/Errors.log" ] || { echo "its error log:" >&2; cat "$copy/data/Errors.log" >&2; }
  exit 1
fi
echo "the sanitized game played from its title to the farewell and ended cleanly"
