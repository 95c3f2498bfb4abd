#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command under an X display of its own: a fresh Xvfb, whose number
# the server picks itself (so that window tests running side by side never
# share a display, a keyboard focus or a window search), ended afterwards.
set -u
fifo_dir="$(mktemp -d "${TMPDIR:-/tmp}/zw-display.XXXXXX")"
mkfifo "$fifo_dir/number"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/number" 2>"$fifo_dir/xvfb.log" &
xvfb=$!
read -r number <"$fifo_dir/number" || { cat "$fifo_dir/xvfb.log" >&2; kill "$xvfb" 2>/dev/null; rm -rf "$fifo_dir"; exit 1; }
DISPLAY=":$number" "$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$fifo_dir"
exit "$status"
