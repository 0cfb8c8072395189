#!/usr/bin/env bash
# Whether F5 pressed the moment the window appears plays as soon as F5 pressed
# later: starts the editor on the first example song under openbox on a virtual
# screen, presses F5 as soon as the main window maps (and, for comparison, 2 s
# after that), captures the sound with SDL's disk driver and prints how long
# after each press the first sound was written. Usage:
# scripts/f5_at_start_check.sh [BUILD_DIR] [REPEATS] (defaults: build, 3).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_SCREEN_PACKAGES[@]}"
build=${1:-build}
repeats=${2:-3}
kantiva_require_built "$build" kantiva
song=$PWD/examples/01-chiptune-loop.kan

source scripts/screen.sh
kantiva_start_screen 90
export KANTIVA_SETTINGS="$scratch/kantiva.ini"

now_ns() { date +%s%N; }

# One start, F5 after WAIT seconds, three seconds of sound; prints the delay.
one_start() {
  rm -f "$KANTIVA_SETTINGS" "$scratch/sound.raw" "$scratch/sizes"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/sound.raw" "$build/kantiva" "$song" >/dev/null 2>&1 &
  local pid=$!
  # The capture's length over time, to know when a given byte was written.
  (
    local end=$(($(now_ns) + 4000000000))
    while [ "$(now_ns)" -lt "$end" ]; do
      echo "$(now_ns) $(stat -c %s "$scratch/sound.raw" 2>/dev/null || echo 0)"
      sleep 0.002
    done
  ) >"$scratch/sizes" &
  local watcher=$!
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$pid" --name "Kantiva 3" | head -1)
  sleep "$1"
  local pressed
  pressed=$(now_ns)
  xdotool key --window "$window" F5
  wait "$watcher"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  python3 - "$scratch/sound.raw" "$scratch/sizes" "$pressed" <<'PY'
import array, sys
samples = array.array('h')
with open(sys.argv[1], 'rb') as f:
    data = f.read()
samples.frombytes(data[:len(data) // 2 * 2])
first = next((i for i, v in enumerate(samples) if abs(v) > 64), None)
if first is None:
    print("no sound")
    sys.exit()
offset = first * 2
with open(sys.argv[2]) as f:
    written = next((int(t) for t, size in (line.split() for line in f) if int(size) > offset), None)
if written is None:
    print("sound written after the capture ended")
else:
    print("first sound %.0f ms after F5" % ((written - int(sys.argv[3])) / 1e6))
PY
}

for _ in $(seq "$repeats"); do
  echo -n "F5 as the window maps: "
  one_start 0
  echo -n "F5 2 s later:          "
  one_start 2
done
