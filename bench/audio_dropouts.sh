#!/usr/bin/env bash
# Dropouts at each buffer size: `kantiva-cli play` of the first example song
# into a PulseAudio server of this script's own (a null sink, its own
# XDG_RUNTIME_DIR), counting the server's underruns of the stream and the
# late callbacks kantiva-cli prints. Load the machine first (a build) to see
# what a busy desktop sees. The README's Audio table comes from it.
# Usage: bench/audio_dropouts.sh [BUILD_DIR] [RUNS] (defaults build, 2).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_DROPOUT_PACKAGES[@]}"
build=${1:-build}
runs=${2:-2}
kantiva_require_built "$build" kantiva-cli
cli=$PWD/$build/kantiva-cli
song=$PWD/examples/01-chiptune-loop.kan

scratch=$(mktemp -d)
mkdir -m 700 "$scratch/runtime"
cat >"$scratch/pa.conf" <<'CONF'
load-module module-null-sink sink_name=capture
load-module module-native-protocol-unix
set-default-sink capture
CONF
XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch pulseaudio -n -F "$scratch/pa.conf" --daemonize=no \
  --exit-idle-time=-1 -vvvv --log-target=file:"$scratch/pa.log" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [ -S "$scratch/runtime/pulse/native" ] && break; sleep 0.1; done

for frames in 256 512 1024; do
  for run in $(seq "$runs"); do
    before=$(grep -c "Implicit underrun" "$scratch/pa.log" || true)
    health=$(XDG_RUNTIME_DIR=$scratch/runtime SDL_AUDIODRIVER= KANTIVA_AUDIO_DRIVER=pulseaudio \
             KANTIVA_AUDIO_FRAMES=$frames timeout 120 "$cli" play "$song" --passes 1 2>/dev/null | grep health)
    after=$(grep -c "Implicit underrun" "$scratch/pa.log" || true)
    echo "frames $frames run $run: $((after - before)) underruns; $health; load $(cut -d' ' -f1 /proc/loadavg)"
  done
done
