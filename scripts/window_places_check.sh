#!/usr/bin/env bash
# What only a window manager shows: starts and quits the editor again and
# again on a virtual 1600 x 1000 screen under openbox, at scale 1 and 2, and
# fails when a saved window position is 0,0 or off the screen, or a saved size
# changes with the scale. Usage: scripts/window_places_check.sh [BUILD_DIR] [CYCLES]
# (defaults: build, 12).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_SCREEN_PACKAGES[@]}"
build=${1:-build}
cycles=${2:-12}
kantiva_require_built "$build" kantiva

source scripts/screen.sh
kantiva_start_screen "${KANTIVA_SCREEN_DISPLAY:-85}"  # the first display number to try
export SDL_AUDIODRIVER=dummy KANTIVA_SETTINGS="$scratch/kantiva.ini"

# One start, a short wait, and a quit through the window manager (Alt+F4).
cycle() {
  QT_SCALE_FACTOR=$1 "$build/kantiva" >/dev/null 2>&1 &
  local pid=$! window=""
  sleep "$2"
  for _ in 1 2 3 4 5; do
    window=$(xdotool search --onlyvisible --pid "$pid" --name "Kantiva 3" 2>/dev/null | head -1) || true
    if [ -n "$window" ]; then
      xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
      xdotool key --window "$window" alt+F4 >/dev/null 2>&1 || true
    fi
    for _ in $(seq 10); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  done
  kill "$pid" 2>/dev/null || true
  echo "the editor did not quit" >&2
  return 1
}

# Prints "left top width height" of the main window and "left top" of each bar.
saved_places() {
  awk -F= '/^\[/ { section = $0 } /^(left|top|right|bottom)=/ {
    if (section == "[WINDOW]" || section ~ /^\[(TRACK|PLAYWINDOW|COPYWINDOW)\]$/) printf "%s.%s=%s\n", section, $1, $2
  }' "$KANTIVA_SETTINGS"
}

failures=0
previous_size=""
for i in $(seq "$cycles"); do
  scale=$((i % 2 + 1))
  cycle "$scale" "0.$((i % 5 + 3))" || failures=$((failures + 1))
  places=$(saved_places)
  for bar in TRACK PLAYWINDOW COPYWINDOW WINDOW; do
    left=$(sed -n "s/^\[$bar\]\.left=//p" <<<"$places")
    top=$(sed -n "s/^\[$bar\]\.top=//p" <<<"$places")
    if [ "$bar" != WINDOW ] && [ "$left" = 0 ] && [ "$top" = 0 ]; then
      echo "cycle $i (scale $scale): $bar saved at 0,0" >&2
      failures=$((failures + 1))
    fi
    if [ "${left:-0}" -lt 0 ] || [ "${left:-0}" -ge 1600 ] || [ "${top:-0}" -lt 0 ] || [ "${top:-0}" -ge 1000 ]; then
      echo "cycle $i (scale $scale): $bar saved off the screen at $left,$top" >&2
      failures=$((failures + 1))
    fi
  done
  size="$(sed -n 's/^\[WINDOW\]\.right=//p' <<<"$places")x$(sed -n 's/^\[WINDOW\]\.bottom=//p' <<<"$places")"
  if [ -n "$previous_size" ] && [ "$size" != "$previous_size" ]; then
    echo "cycle $i (scale $scale): the main window's size went from $previous_size to $size" >&2
    failures=$((failures + 1))
  fi
  previous_size=$size
  echo "cycle $i, scale $scale: $(tr '\n' ' ' <<<"$places")"
done
[ "$failures" -eq 0 ] && echo "all $cycles cycles kept their places" || { echo "$failures faults" >&2; exit 1; }
