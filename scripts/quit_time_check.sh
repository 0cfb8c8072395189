#!/usr/bin/env bash
# How long the editor takes to end once its window is closed, as a user sees
# it: on a virtual screen under openbox it starts the editor on the first
# example song, closes the main window with Alt+F4 and prints the
# milliseconds until the window is gone and until the process has ended.
# Each run is done four ways: a second after the start, after an edit and a
# save (a recovery copy written), while the song plays, and with a sound
# server that takes connections but never answers (the card is still being
# opened when the window closes; python3 plays the server).
# Usage: scripts/quit_time_check.sh [BUILD_DIR] [RUNS] (defaults: build, 5).
# KANTIVA_FIRST_DISPLAY (default 88) is the first display number tried.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_SCREEN_PACKAGES[@]}"
build=${1:-build}
runs=${2:-5}
kantiva_require_built "$build" kantiva

source scripts/screen.sh
kantiva_start_screen "${KANTIVA_FIRST_DISPLAY:-88}"
export KANTIVA_SETTINGS="$scratch/kantiva.ini" XDG_STATE_HOME="$scratch/state"
song="$scratch/song.kan"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

main_window() {  # pid: waits for the editor's visible main window
  local window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$1" --name "Kantiva 3" 2>/dev/null | head -1) || true
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

# Accepts connections and never says a word.
silent_server() {
  python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(16)
held = []
while True:
    held.append(server.accept()[0])
' "$1"
}

# One start, the given preparation, Alt+F4; prints "window_ms process_ms".
one_quit() {
  cp examples/01-chiptune-loop.kan "$song"
  local sound=(SDL_AUDIODRIVER=dummy)
  [ "$1" = silent-server ] && sound=(SDL_AUDIODRIVER=pulseaudio "PULSE_SERVER=unix:$scratch/pulse")
  env "${sound[@]}" "$build/kantiva" "$song" >/dev/null 2>&1 &
  local pid=$! window
  window=$(main_window "$pid") || { kill "$pid"; echo "no window" >&2; return 1; }
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  sleep 1  # the bars, the sound card and the recovery copies settle
  case $1 in
    edited) xdotool key ctrl+shift+u ctrl+s; sleep 0.5 ;;
    playing) xdotool key F5; sleep 0.5 ;;
  esac
  # Alt+F4 goes to the window manager only as a key of the focused window.
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  local start gone="" ended=""
  start=$(now_ms)
  xdotool key alt+F4 >/dev/null 2>&1 || true
  for _ in $(seq 6000); do
    if [ -z "$gone" ] && ! xwininfo -id "$window" 2>/dev/null | grep -q IsViewable; then gone=$(now_ms); fi
    if ! kill -0 "$pid" 2>/dev/null; then ended=$(now_ms); break; fi
    sleep 0.005
  done
  [ -n "$ended" ] || { kill "$pid"; echo "the editor did not end" >&2; return 1; }
  wait "$pid" 2>/dev/null || true
  echo "$((${gone:-$ended} - start)) $((ended - start))"
}

silent_server "$scratch/pulse" &
started+=($!)
worst=0
for way in fresh edited playing silent-server; do
  for i in $(seq "$runs"); do
    read -r window_ms process_ms < <(one_quit "$way")
    echo "$way run $i: window gone after $window_ms ms, process ended after $process_ms ms"
    [ "$process_ms" -gt "$worst" ] && worst=$process_ms
  done
done
echo "slowest end of the process: $worst ms"
