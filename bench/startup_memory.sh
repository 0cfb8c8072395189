#!/usr/bin/env bash
# The editor's memory 2 s after it starts against an empty Qt window's, both
# on a first start (no settings file) under openbox on a virtual screen: the
# median resident size of several runs each, their ratio, and, for the
# editor's last run, its largest mappings by resident size, so a growth can
# be traced to what holds it. Usage:
# bench/startup_memory.sh [BUILD_DIR] [RUNS] [DISPLAY_FROM]
# (defaults: build, 5 runs, the first free display from 70).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_SCREEN_PACKAGES[@]}"
build=${1:-build}
runs=${2:-5}
kantiva_require_built "$build" kantiva bench/bench_empty_window

source scripts/screen.sh
kantiva_start_screen "${3:-70}"
export KANTIVA_SETTINGS="$scratch/kantiva.ini"
# Recovery copies of this user's other runs would ask a question at the start.
export XDG_STATE_HOME="$scratch/state"
SETTLE_SECONDS=2

# Resident kB of PROGRAM 2 s after its start; with a file name also its
# mappings, largest resident first.
resident_kb() {
  rm -f "$KANTIVA_SETTINGS"
  SDL_AUDIODRIVER=dummy "$1" >/dev/null 2>&1 &
  local pid=$!
  sleep "$SETTLE_SECONDS"
  awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
  if [ -n "${2:-}" ]; then
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "") ? "[anonymous " $1 "]" : $6 }
         /^Rss:/ { rss[name] += $2 }
         /^Size:/ { size[name] += $2 }
         END { for (n in rss) if (rss[n] >= 256) printf "%8d kB resident of %8d kB  %s\n", rss[n], size[n], n }' \
      "/proc/$pid/smaps" | sort -rn >"$2"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

: >"$scratch/editor"
: >"$scratch/empty"
for _ in $(seq "$runs"); do
  resident_kb "$build/kantiva" "$scratch/mappings" >>"$scratch/editor"
  resident_kb "$build/bench/bench_empty_window" >>"$scratch/empty"
done
editor=$(median <"$scratch/editor")
empty=$(median <"$scratch/empty")
echo "medians of $runs runs, resident memory ${SETTLE_SECONDS} s after a first start:"
printf 'empty window: %6d kB\n' "$empty"
awk -v e="$editor" -v b="$empty" 'BEGIN { printf "editor:       %6d kB  %.2f x the empty window (target at most 1.50)\n", e, e / b }'
echo "the editor's mappings of 256 kB or more resident (last run):"
cat "$scratch/mappings"
