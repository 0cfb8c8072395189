#!/usr/bin/env bash
# Starts the editor and an empty Qt main window side by side, several times
# each in turn, and prints the median time from launch to the first painted
# window of each and their ratio. The editor starts twice per round: as on a
# first start (no settings file) and as on any later one (the window and the
# bars at saved places). For scale it also starts the empty window with a
# plain menu bar, the least a program with menus pays for its first text.
# Usage: bench/startup_ratio.sh [BUILD_DIR] [RUNS] (defaults: build, the
# optimised build of test.sh, which has the benchmarks; 15 runs). Without a
# display it starts Xvfb and openbox on a free display and stops them
# afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_SCREEN_PACKAGES[@]}"
build=${1:-build}
runs=${2:-15}
kantiva_require_built "$build" kantiva bench/bench_empty_window bench/bench_menu_window

source scripts/screen.sh
[ -n "${DISPLAY:-}" ] || kantiva_start_screen 70

# The places a later start finds: the window and the three bars below it.
saved_places='[WINDOW]
left=200
top=60
right=1000
bottom=660
[TRACK]
left=200
top=740
[PLAYWINDOW]
left=620
top=740
[COPYWINDOW]
left=200
top=850
'

# Milliseconds from launch to the first paint, one run; SETTINGS is the
# settings file's text, empty for none.
first_paint_ms() {
  rm -f "$scratch/kantiva.ini"
  [ -z "$2" ] || printf '%s' "$2" >"$scratch/kantiva.ini"
  KANTIVA_SETTINGS="$scratch/kantiva.ini" KANTIVA_FIRST_PAINT_SINCE=$(date +%s%N) "$1" 2>/dev/null |
    sed -n 's/^first paint after \([0-9.]*\) ms$/\1/p'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One warm-up run each, so all start with the libraries in the page cache.
for program in "$build/kantiva" "$build/bench/bench_empty_window" "$build/bench/bench_menu_window"; do
  first_paint_ms "$program" "" >/dev/null
done
: >"$scratch/first"
: >"$scratch/later"
: >"$scratch/empty"
: >"$scratch/menu"
for _ in $(seq "$runs"); do
  first_paint_ms "$build/kantiva" "" >>"$scratch/first"
  first_paint_ms "$build/bench/bench_empty_window" "" >>"$scratch/empty"
  first_paint_ms "$build/kantiva" "$saved_places" >>"$scratch/later"
  first_paint_ms "$build/bench/bench_menu_window" "" >>"$scratch/menu"
done
empty=$(median <"$scratch/empty")
line() { awk -v name="$1" -v t="$2" -v b="$empty" -v tail="$3" 'BEGIN { printf "%-27s %6.1f ms  %.2f x the empty window%s\n", name, t, t / b, tail }'; }
echo "medians of $runs runs, launch to the first painted window:"
line "empty window:" "$empty" ""
line "empty window with menus:" "$(median <"$scratch/menu")" ""
line "editor, first start:" "$(median <"$scratch/first")" " (target at most 1.50)"
line "editor, later start:" "$(median <"$scratch/later")" " (target at most 1.50)"
