#!/usr/bin/env bash
# Which commands of kantiva-cli load libsndfile, as the dynamic loader reports
# what it opens: those that write audio do, the others must not pay for it.
#   cli_libraries_test.sh KANTIVA_CLI SONG
set -euo pipefail
cli=$1 song=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

# Each row: whether libsndfile is loaded, then the command's arguments.
cases=(
  "no info $song"
  "no info $song --json"
  "no midi $song -o $out/song.mid"
  "no resave $song $out/copy.kan"
  "yes render $song -o $out/song.wav"
  "yes render $song -o $out/song.ogg"
)
for row in "${cases[@]}"; do
  read -r -a words <<<"$row"
  expected=${words[0]}
  loads=$(LD_DEBUG=files "$cli" "${words[@]:1}" 2>&1 >/dev/null | grep -c 'file=libsndfile' || true)
  loaded=no
  [ "$loads" -gt 0 ] && loaded=yes
  if [ "$loaded" != "$expected" ]; then
    echo "FAIL: ${words[*]:1}: libsndfile loaded: $loaded, expected $expected"
    failures=$((failures + 1))
  fi
done
[ -s "$out/song.wav" ] || { echo "FAIL: the WAV was not written"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "libsndfile loaded by exactly the commands that write audio"
exit $((failures > 0))
