#!/usr/bin/env bash
# Whether F5 pressed the moment the window appears plays as soon as F5 pressed
# later, and whether F5 sounds at once at every tempo: starts the editor on the
# first example song under openbox on a virtual screen, presses F5 as soon as
# the main window maps (and, for comparison, 2 s after that), captures the
# sound with SDL's disk driver and prints how long after each press the first
# sound was written. Then the same song at waits of 40, 128 and 500 ms, F5 2 s
# after the start: the first step plays in the next buffer the mixer renders,
# so the median first sound must come within one buffer of the key, plus the
# key's way from xdotool through the X server into the program's event loop
# and the half millisecond between two looks at the capture's size. The disk
# driver writes
# through a 4 KB stdio buffer, so the capture grows 4 KB at a time: these runs
# take buffers of 1024 frames (4 KB, 21.3 ms), each one written as it is
# made. Usage:
# scripts/f5_at_start_check.sh [BUILD_DIR] [REPEATS] [DISPLAY_FROM] (defaults:
# build, 3, the first free display from 90).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_SCREEN_PACKAGES[@]}"
build=${1:-build}
repeats=${2:-3}
kantiva_require_built "$build" kantiva
song=$PWD/examples/01-chiptune-loop.kan
BUFFER_FRAMES=1024  # the buffer of the runs at each wait
BUFFER_MS=21.3      # 1024 frames at 48000 Hz
LOOK_STEP_MS=0.5    # the watcher below looks at the capture's size this often
KEY_WAY_MS=5        # allowed for the key to reach the program on a busy machine

source scripts/screen.sh
kantiva_start_screen "${3:-90}"
export KANTIVA_SETTINGS="$scratch/kantiva.ini"
# Recovery copies of this user's other runs would ask a question at the start.
export XDG_STATE_HOME="$scratch/state"

# One start on SONG (default the example), F5 after WAIT seconds, three
# seconds of sound; prints the delay.
one_start() {
  rm -f "$KANTIVA_SETTINGS" "$scratch/sound.raw" "$scratch/sizes"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/sound.raw" "$build/kantiva" "${2:-$song}" >/dev/null 2>&1 &
  local pid=$!
  # The capture's length over time, every half millisecond, to know when a
  # given byte was written.
  python3 - "$scratch/sound.raw" "$(($1 + 4))" >"$scratch/sizes" <<'PY' &
import os, sys, time
end = time.time_ns() + int(sys.argv[2]) * 10**9
while time.time_ns() < end:
    try:
        size = os.stat(sys.argv[1]).st_size
    except OSError:
        size = 0
    print(time.time_ns(), size)
    time.sleep(0.0005)
PY
  local watcher=$!
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$pid" --name "Kantiva 3" | head -1)
  sleep "$1"
  # The press is timed when xdotool has sent it and ended (with no pause after
  # the key), so its own start-up is not counted (EPOCHREALTIME: the same
  # clock as the watcher's, read without starting a process).
  xdotool key --delay 0 --window "$window" F5
  local pressed=${EPOCHREALTIME/./}000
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
    print("first sound %.1f ms after F5" % ((written - int(sys.argv[3])) / 1e6))
PY
}

# The example song with another wait.
song_at_wait() {
  python3 - "$song" "$scratch/wait-$1.kan" "$1" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
data[6:8] = struct.pack('<H', int(sys.argv[3]))  # the header's wait
open(sys.argv[2], 'wb').write(data)
PY
  echo "$scratch/wait-$1.kan"
}

for _ in $(seq "$repeats"); do
  echo -n "F5 as the window maps: "
  one_start 0
  echo -n "F5 2 s later:          "
  one_start 2
done
limit=$(awk -v b="$BUFFER_MS" -v l="$LOOK_STEP_MS" -v k="$KEY_WAY_MS" 'BEGIN { print b + l + k }')
late=0
for wait in 40 128 500; do
  at_wait=$(song_at_wait "$wait")
  : >"$scratch/delays"
  for _ in $(seq "$repeats"); do
    result=$(KANTIVA_AUDIO_FRAMES=$BUFFER_FRAMES one_start 2 "$at_wait")
    echo "wait $wait ms, F5 2 s later: $result"
    awk -v r="$result" 'BEGIN { if (split(r, w, " ") >= 3 && w[1] == "first") print w[3]; else print 1e9 }' >>"$scratch/delays"
  done
  verdict=$(sort -n "$scratch/delays" | awk -v limit="$limit" '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %.1f ms: %s", m, (m <= limit) ? "within one buffer" : "LATE" }')
  case $verdict in *LATE) late=$((late + 1)) ;; esac
  echo "wait $wait ms: $verdict (one buffer $BUFFER_MS ms, limit $limit ms)"
done
[ "$late" -eq 0 ] && echo "at every wait the first sound came within one buffer of F5"
exit $((late > 0))
