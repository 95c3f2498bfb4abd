#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Key to ear through the desktop's sound servers, from a fresh clone in one
# command: installs the servers, builds the game and the benchmarks, then for
# PipeWire (with pipewire-pulse and WirePlumber) and for PulseAudio starts a
# private server with a null sink and no hardware, in folders of its own (so
# nothing else on the machine is touched), and runs build/bench/key_to_ear in
# a virtual X display of its own:
#   - 100 menu keys on a quiet machine,
#   - the same with both cores taken by two busy processes, the game's audio
#     thread at normal priority (a desktop without rtkit),
#   - a storm of 2,000 keys, then 20 menu keys,
#   - build/bench/entry_box_idle (the game's CPU in the entry box, music
#     playing),
#   - on PipeWire, the first two again through SDL's own PipeWire driver
#     instead of pipewire-pulse,
#   - and both cores busy again with rtkit running as on a desktop (a system
#     bus of its own, polkit and rtkit-daemon), which SDL asks for the audio
#     thread's priority.
# The game never has the right to raise its own priority. Each run prints its
# figures with the load average at its start.
#   bash bench/key_to_ear.sh [--long] [--servers "pipewire pulseaudio"]
# --long runs the busy machine for 10 minutes instead of 100 keys (each time).
set -euo pipefail
cd "$(dirname "$0")/.."
long=0
servers="pipewire pulseaudio"
while [ $# -gt 0 ]; do
  case "$1" in
    --long) long=1 ;;
    --servers) servers="$2"; shift ;;
    *) echo "usage: bash bench/key_to_ear.sh [--long] [--servers \"pipewire pulseaudio\"]" >&2; exit 2 ;;
  esac
  shift
done

# The two servers, PipeWire's session manager and the session bus it needs,
# the servers' clients (pactl), and rtkit with the polkit that grants it.
AUDIO_PACKAGES=(pipewire pipewire-pulse pipewire-bin wireplumber dbus-daemon pulseaudio pulseaudio-utils
  rtkit polkitd)
missing=()
for p in "${AUDIO_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
bash scripts/setup.sh test key_to_ear entry_box_idle

work="$(mktemp -d "${TMPDIR:-/tmp}/zw-key-to-ear.XXXXXX")"
server_pids=()
stop_server() {
  for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${server_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  server_pids=()
}
trap 'stop_server; rm -rf "$work"' EXIT

# A server's private world: its runtime folder (the sockets, a session bus
# of its own), home and configuration.
private_env() {
  local dir="$1"
  mkdir -p "$dir/runtime" "$dir/home"
  chmod 700 "$dir/runtime"
  export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home/.config"
  export XDG_STATE_HOME="$dir/home/.state" DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/runtime/bus"
  export PULSE_SERVER="unix:$dir/runtime/pulse/native"
  # Clients never start a server of their own.
  printf 'autospawn = no\n' >"$dir/client.conf"
  export PULSE_CLIENTCONFIG="$dir/client.conf"
}

wait_for_server() {
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the sound server did not start" >&2
  return 1
}

# Where the server logs its clients' underruns (build/bench/key_to_ear reads
# each server's own lines).
server_log=""

wait_for_socket() {
  for _ in $(seq 50); do [ -S "$1" ] && return 0; sleep 0.1; done
  echo "no socket $1" >&2
  return 1
}

# WirePlumber stops without a session bus, and SDL asks rtkit for nothing
# without one.
start_session_bus() {
  dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$1/dbus.log" 2>&1 &
  server_pids+=($!)
  wait_for_socket "$1/runtime/bus"
}

has_owner() {
  dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q "boolean true"
}

# rtkit as on a desktop, on a system bus of the benchmark's own: rtkit-daemon
# grants what polkit allows (an active session there; root here, while the
# game itself runs without the right to raise its priority).
start_rtkit() {
  local dir="$work/rtkit"
  mkdir -p "$dir"
  # polkitd reaches the bus after it has become its own user.
  chmod 755 "$work" "$dir"
  cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$dir/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/> <allow own="*"/> <allow send_type="method_call"/> <allow send_type="signal"/>
    <allow send_requested_reply="true" send_type="method_return"/>
    <allow send_requested_reply="true" send_type="error"/>
    <allow receive_type="method_call"/> <allow receive_type="method_return"/>
    <allow receive_type="error"/> <allow receive_type="signal"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$dir/bus.conf" --nofork >"$dir/bus.log" 2>&1 &
  server_pids+=($!)
  wait_for_socket "$dir/system_bus"
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/system_bus"
  /usr/lib/polkit-1/polkitd --no-debug >"$dir/polkitd.log" 2>&1 &
  server_pids+=($!)
  for _ in $(seq 50); do has_owner org.freedesktop.PolicyKit1 && break; sleep 0.1; done
  has_owner org.freedesktop.PolicyKit1 || { echo "polkitd did not start" >&2; return 1; }
  # rtkit-daemon limits its own files to 0 bytes: its log goes through a pipe.
  /usr/libexec/rtkit-daemon --stderr 2> >(cat >"$dir/rtkit.log") &
  server_pids+=($!)
  for _ in $(seq 50); do grep -q "Running" "$dir/rtkit.log" 2>/dev/null && return 0; sleep 0.1; done
  echo "rtkit-daemon did not start" >&2
  return 1
}

start_pipewire() {
  local dir="$work/pipewire"
  private_env "$dir"
  start_session_bus "$dir"
  pipewire >"$dir/pipewire.log" 2>&1 &
  server_pids+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break; sleep 0.1; done
  wireplumber >"$dir/wireplumber.log" 2>&1 &
  server_pids+=($!)
  # At level 3 pipewire-pulse says UNDERFLOW when a stream ran dry, at most
  # once in 2 s, and how many it left out.
  PIPEWIRE_DEBUG=3 pipewire-pulse >"$dir/server.log" 2>&1 &
  server_pids+=($!)
  wait_for_server
  pactl load-module module-null-sink sink_name=zw_null >/dev/null
  sleep 1  # the session manager takes the new sink
  pactl set-default-sink zw_null
  server_log="$dir/server.log"
}

start_pulseaudio() {
  local dir="$work/pulseaudio"
  private_env "$dir"
  mkdir -p "$dir/runtime/pulse"
  start_session_bus "$dir"
  # At debug level PulseAudio says "Implicit underrun of '...'" each time a
  # client's stream runs dry, and how much of it its sink took back.
  pulseaudio -n --daemonize=no --system=no --exit-idle-time=-1 --use-pid-file=no \
    --log-target="file:$dir/server.log" --log-level=debug \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/runtime/pulse/native" \
    -L "module-null-sink sink_name=zw_null" >"$dir/stderr.log" 2>&1 &
  server_pids+=($!)
  wait_for_server
  pactl set-default-sink zw_null
  server_log="$dir/server.log"
}

run() {
  local what="$1"
  shift
  echo "== $what: $(uptime | sed 's/.*load average/load average/')"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$@" || echo "   (failed: $?)"
}

for server in $servers; do
  echo "=== $server ==="
  ( # Each server in a subshell: its environment ends with it.
    trap stop_server EXIT
    "start_$server"
    echo "server: $(pactl info | grep -E '^Server (Name|Version)' | tr '\n' ' ')"
    ear=(build/bench/key_to_ear --server "$server" --sink zw_null --server-log "$server_log")
    run "100 menu keys, quiet machine" "${ear[@]}" --keys 100
    if [ "$long" = 1 ]; then
      run "10 minutes of menu keys, both cores busy" "${ear[@]}" --busy 2 --minutes 10
    else
      run "100 menu keys, both cores busy" "${ear[@]}" --busy 2 --keys 100
    fi
    run "a storm of 2000 keys, then 20 menu keys" "${ear[@]}" --storm 2000 --keys 20
    run "entry box, music playing" build/bench/entry_box_idle --sound-server "${server_pids[*]}"
    if [ "$server" = pipewire ]; then
      # SDL's own PipeWire driver beside pipewire-pulse, which the game uses:
      # no queue of pipewire-pulse's between them, so quicker, but with
      # nothing to absorb a late mix. pipewire-pulse's log knows nothing of
      # it: the dropouts in the recording are its count.
      native=(env SDL_AUDIODRIVER=pipewire build/bench/key_to_ear --server pipewire --sink zw_null)
      run "SDL's own PipeWire driver: 100 menu keys, quiet machine" "${native[@]}" --keys 100
      if [ "$long" = 1 ]; then
        run "SDL's own PipeWire driver: 10 minutes of menu keys, both cores busy" "${native[@]}" --busy 2 --minutes 10
      else
        run "SDL's own PipeWire driver: 100 menu keys, both cores busy" "${native[@]}" --busy 2 --keys 100
      fi
    fi
    start_rtkit
    if [ "$long" = 1 ]; then
      run "10 minutes of menu keys, both cores busy, rtkit running" "${ear[@]}" --busy 2 --minutes 10
    else
      run "100 menu keys, both cores busy, rtkit running" "${ear[@]}" --busy 2 --keys 100
    fi
    stop_server
  )
done
