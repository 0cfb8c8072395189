#!/usr/bin/env bash
# The peak memory of an hour-long `kantiva-cli render --loop` to FLAC and to
# Ogg Vorbis: half an hour of intro and a half-hour loop, with a note every
# beat so the file is not all silence. Marking the loop must not read the
# audio back, so the peak stays below LIMIT_MB whatever the length. Each file
# is then read back by libsndfile (the length the render prints) and its
# LOOPSTART/LOOPLENGTH comments are looked for in its headers.
# Usage: bench/render_loop_memory.sh [BUILD_DIR] (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_MEMORY_PACKAGES[@]}"
build=${1:-build}
kantiva_require_built "$build" kantiva-cli
cli=$build/kantiva-cli

LIMIT_MB=100
WAIT_MS=100
LOOP_START=18000  # steps: half an hour at WAIT_MS
LOOP_END=36000
NOTES=2250        # one every 16 steps on track 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
byte() { printf "\\x$(printf %02x "$1")"; }

write_song() {
  printf 'Kan-02'
  le16 $WAIT_MS; byte 4; byte 4; le32 $LOOP_START; le32 $LOOP_END
  for track in $(seq 0 15); do
    le16 1000; byte $((track < 8 ? track * 7 : 0)); byte 0
    if [ "$track" -eq 0 ]; then le16 $NOTES; else le16 0; fi
  done
  for n in $(seq 0 $((NOTES - 1))); do le32 $((n * 16)); done
  for n in $(seq 0 $((NOTES - 1))); do byte $((24 + n % 36)); done  # keys
  for n in $(seq 0 $((NOTES - 1))); do byte 12; done                # lengths
  for n in $(seq 0 $((NOTES - 1))); do byte $((120 + n % 100)); done  # volumes
  for n in $(seq 0 $((NOTES - 1))); do byte $((n % 13)); done        # pans
}
write_song >"$work/hour.kan"

frames_per_step=$((48000 * WAIT_MS / 1000))
expected_tags="LOOPSTART=$((LOOP_START * frames_per_step)) LOOPLENGTH=$(((LOOP_END - LOOP_START) * frames_per_step)) "
failed=0
for type in flac ogg; do
  out=$work/hour.$type
  /usr/bin/time -v "$cli" render "$work/hour.kan" -o "$out" --loop --progress 2>"$work/log"
  peak_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/log")
  length=$(sed -n 's/^length //p' "$work/log")
  tags=$(head -c 65536 "$out" | grep -a -o 'LOOP[A-Z]*=[0-9]*' | tr '\n' ' ')
  printf '%-4s %6d MB peak, %s s read back, %s bytes, %s\n' "$type" $((peak_kb / 1024)) \
    "$length" "$(stat -c %s "$out")" "$tags"
  if [ "$peak_kb" -ge $((LIMIT_MB * 1024)) ]; then
    echo "  the peak is over $LIMIT_MB MB" >&2
    failed=1
  fi
  if [ "$tags" != "$expected_tags" ]; then
    echo "  the loop comments are not $expected_tags" >&2
    failed=1
  fi
done
exit $failed
