#!/usr/bin/env bash
# Whether two builds of kantiva-cli write the same files: renders (WAV, FLAC,
# a --loop WAV, a 44100 Hz WAV with a mute) and MIDI exports of the
# example songs and of random songs, compared byte for byte. Meant for a change
# that must not move a sample: build the old tree in one folder, the new one in
# another. Ogg is left out: each file gets a random stream serial number, so
# two Ogg renders of one song never match byte for byte. Usage:
# scripts/output_identity_check.sh OLD_CLI NEW_CLI [RANDOM_SONGS] [SEED]
# (defaults: 6 random songs, seed 1). Exits with 1 at the first difference.
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1
new=$2
count=${3:-6}
seed=${4:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Random songs: every track with notes and pan/volume events, a random tempo,
# grid and loop, short enough to render in a moment.
python3 - "$scratch" "$count" "$seed" <<'PY'
import random, struct, sys
folder, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(seed)
for i in range(count):
    wait = rng.choice([7, 13, 40, 75, 128, 201])
    beats, steps = rng.randint(2, 6), rng.randint(2, 6)
    loop_start = rng.randint(0, 32)
    loop_end = loop_start + rng.randint(4, 96)
    header = struct.pack('<HBBii', wait, beats, steps, loop_start, loop_end)
    bodies = []
    for t in range(16):
        wave = rng.randint(0, 99) if t < 8 else rng.randint(0, 41)
        xs, x = [], rng.randint(0, 8)
        while x < loop_end + 16 and len(xs) < 60:
            xs.append(x)
            x += rng.randint(1, 6)
        n = len(xs) if rng.random() < 0.9 else 0
        xs = xs[:n]
        keys = [255 if rng.random() < 0.15 else rng.randint(0, 95) for _ in xs]
        lengths = [rng.randint(1, 12) for _ in xs]
        volumes = [rng.choice([255, rng.randint(0, 254)]) for _ in xs]
        pans = [rng.choice([255, rng.randint(0, 12)]) for _ in xs]
        freq = rng.choice([1000, 1000, rng.randint(900, 1100)])
        header += struct.pack('<HBBH', freq, wave, rng.randint(0, 1) if t < 8 else 0, n)
        if n:
            bodies.append(struct.pack('<%di' % n, *xs) + bytes(keys) + bytes(lengths) + bytes(volumes) + bytes(pans))
    with open('%s/random-%02d.kan' % (folder, i), 'wb') as f:
        f.write(b'Kan-03' + header + b''.join(bodies))
PY

songs=(examples/*.kan "$scratch"/random-*.kan)
# Each row: a name for the output and the command's arguments after the song.
cases=(
  "wav|render|-o|%s.wav"
  "flac|render|-o|%s.flac"
  "loop|render|--loop|-o|%s-loop.wav"
  "passes|render|--passes|3|--fade|1|-o|%s-passes.flac"
  "rate|render|--rate|44100|--mute|2,Q|-o|%s-44k.wav"
  "mid|midi|--repeat|2|-o|%s.mid"
)
compared=0
for song in "${songs[@]}"; do
  for row in "${cases[@]}"; do
    IFS='|' read -r -a words <<<"$row"
    declare -A written=()
    for side in old new; do
      cli=$old
      [ "$side" = new ] && cli=$new
      args=("${words[@]:2}")
      args[-1]=${args[-1]/\%s/$scratch/$side}
      written[$side]=${args[-1]}
      rm -f "${written[$side]}"
      "$cli" "${words[1]}" "$song" "${args[@]}" >/dev/null 2>&1 ||
        { echo "$side failed: ${words[*]} on $song" >&2; exit 1; }
    done
    if ! cmp -s "${written[old]}" "${written[new]}"; then
      echo "differs: ${words[0]} of $song" >&2
      exit 1
    fi
    compared=$((compared + 1))
  done
done
echo "$compared files of ${#songs[@]} songs byte for byte the same"
