#!/usr/bin/env bash
# Whether the track keys work by where they sit on the US, French and German
# layouts: on a virtual screen under openbox, with each layout set by
# setxkbmap, the editor opens a copy of the first example song; the key of
# each track, typed as that layout prints it, makes the track current and P
# places a note on it; the song is saved and every track must hold exactly one
# record more. Then Shift with every track key mutes every track, Tab and
# Shift with C play an octave up and down, and pictures of that are left in
# OUT_DIR to look at. Usage: scripts/layout_keys_check.sh [BUILD_DIR] [OUT_DIR]
# (defaults: build, a scratch folder).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_LAYOUT_PACKAGES[@]}"
build=${1:-build}
kantiva_require_built "$build" kantiva kantiva-cli

source scripts/screen.sh
kantiva_start_screen 121
out=${2:-$scratch/pictures}
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy KANTIVA_SETTINGS="$scratch/kantiva.ini" XDG_STATE_HOME="$scratch/state"

# What each layout prints on the keys of tracks 1 .. 8 and Q .. I, as keysyms.
declare -A track_keys=(
  [us]="1 2 3 4 5 6 7 8 q w e r t y u i"
  [fr]="ampersand eacute quotedbl apostrophe parenleft minus egrave underscore a z e r t y u i"
  [de]="1 2 3 4 5 6 7 8 q w e r t z u i"
)
# Where the pointer stands for track t's note: a step of its own, a top row,
# where the song has no record.
note_x() { echo $((64 + 8 + 32 * $1)); }
note_y=40

records() {  # the record count of every track, on one line
  "$build/kantiva-cli" info "$1" | awk 'NR > 7 { printf "%s ", $5 }'
}

failures=0
for layout in us fr de; do
  setxkbmap "$layout"
  song="$scratch/$layout.kan"
  cp examples/01-chiptune-loop.kan "$song"
  before=($(records "$song"))
  rm -f "$KANTIVA_SETTINGS"
  "$build/kantiva" "$song" >/dev/null 2>&1 &
  pid=$!
  started+=("$pid")
  window=$(xdotool search --sync --onlyvisible --pid "$pid" --name "Kantiva 3" | head -1)
  sleep 1.5  # the bars come after the first paint
  xdotool windowactivate --sync "$window"
  xdotool key --repeat 150 --delay 2 Right  # 150 steps on, past the song's last record
  keys=(${track_keys[$layout]})
  for t in "${!keys[@]}"; do
    xdotool key "${keys[$t]}"
    xdotool mousemove --window "$window" "$(note_x "$t")" "$note_y"
    xdotool key p
    [ "$t" = 9 ] && import -window root "$out/$layout-track-W.png"
  done
  for key in "${keys[@]}"; do xdotool key "shift+$key"; done
  sleep 0.3
  import -window root "$out/$layout-all-muted.png"
  for modifier in Tab Shift_L; do
    xdotool keydown "$modifier" keydown c
    sleep 0.3
    import -window root "$out/$layout-c-with-$modifier.png"
    xdotool keyup c keyup "$modifier"
  done
  xdotool key ctrl+s
  sleep 0.5
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  after=($(records "$song"))
  wrong=""
  for t in "${!keys[@]}"; do
    [ $((after[t] - before[t])) -eq 1 ] || wrong+=" ${keys[$t]}:$((after[t] - before[t]))"
  done
  if [ -n "$wrong" ]; then
    echo "$layout: the notes went elsewhere (key:records added)$wrong" >&2
    failures=$((failures + 1))
  else
    echo "$layout: each of the 16 track keys placed its note on its own track"
  fi
done
setxkbmap us
echo "pictures in $out"
[ "$failures" -eq 0 ] || exit 1
