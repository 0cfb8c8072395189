#!/usr/bin/env bash
# Starts the editor and an empty Qt main window side by side, several times
# each in turn, and prints the median time from launch to the first painted
# window of each and their ratio. Usage: bench/startup_ratio.sh [BUILD_DIR] [RUNS]
# (defaults: build, the optimised build of test.sh, which has the benchmarks;
# 15 runs). Without a display it starts Xvfb and openbox on a free display and
# stops them afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_SCREEN_PACKAGES[@]}"
build=${1:-build}
runs=${2:-15}
for program in "$build/kantiva" "$build/bench/bench_empty_window"; do
  [ -x "$program" ] || { echo "missing $program: build $build first" >&2; exit 1; }
done

source scripts/screen.sh
[ -n "${DISPLAY:-}" ] || kantiva_start_screen 70

# Milliseconds from launch to the first paint, one run.
first_paint_ms() {
  rm -f "$scratch/kantiva.ini"
  KANTIVA_SETTINGS="$scratch/kantiva.ini" KANTIVA_FIRST_PAINT_SINCE=$(date +%s%N) "$1" 2>/dev/null |
    sed -n 's/^first paint after \([0-9.]*\) ms$/\1/p'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One warm-up run each, so both start with the libraries in the page cache.
first_paint_ms "$build/kantiva" >/dev/null
first_paint_ms "$build/bench/bench_empty_window" >/dev/null
: >"$scratch/editor"
: >"$scratch/empty"
for _ in $(seq "$runs"); do
  first_paint_ms "$build/kantiva" >>"$scratch/editor"
  first_paint_ms "$build/bench/bench_empty_window" >>"$scratch/empty"
done
editor=$(median <"$scratch/editor")
empty=$(median <"$scratch/empty")
echo "editor:       $editor ms to the first painted window (median of $runs)"
echo "empty window: $empty ms"
awk -v a="$editor" -v b="$empty" 'BEGIN { printf "ratio:        %.2f (target at most 1.50)\n", a / b }'
