#!/bin/bash
# The crash trial: edit a song in the desktop program under Xvfb, wait for its
# recovery copy, kill -9 it at a random moment, start it again, restore, save,
# and compare every note with a twin program that received the same keys and
# was never killed, and the restored window with the picture taken just before
# the kill. The edits are left clicks that place notes and editing keys;
# every fourth trial starts from a new untitled song, saved at the end with
# Save As.
# Usage: scripts/crash_trial.sh [TRIALS] [BUILD_DIR]
# Installs what it needs (KANTIVA_TRIAL_PACKAGES in scripts/setup.sh).
source "$(dirname "$0")/setup.sh"
kantiva_install_packages "${KANTIVA_TRIAL_PACKAGES[@]}"
set +e +o pipefail -u
TRIALS=${1:-20}
BUILD=$(cd "${2:-build}" && pwd)
WORK=$(mktemp -d /tmp/kantiva-crash-XXXXXX)
export SDL_AUDIODRIVER=dummy HOME=$WORK/home
unset QT_QPA_PLATFORM
mkdir -p "$HOME"
# A screen of its own for each program: both lay their windows out alike, and
# one on top of the other would hide it from the pictures and the clicks.
FIRST_DISPLAY=$((90 + 2 * (RANDOM % 50)))
declare -A SCREEN=([victim]=:$FIRST_DISPLAY [twin]=:$((FIRST_DISPLAY + 1)))
SERVERS=()
for name in victim twin; do
  Xvfb "${SCREEN[$name]}" -screen 0 1280x1024x24 >/dev/null 2>&1 & SERVERS+=($!)
done
sleep 1
for name in victim twin; do
  DISPLAY=${SCREEN[$name]} openbox >/dev/null 2>&1 & SERVERS+=($!)
done
trap 'kill "${SERVERS[@]}" 2>/dev/null' EXIT

on() {  # name: what follows talks to that program's screen
  export DISPLAY=${SCREEN[$1]}
}
CLI=$BUILD/kantiva-cli

# A song of our own with notes on four melody tracks and one drum track.
make_song() {
  python3 - "$1" <<'PY'
import struct, sys, random
random.seed(7)
tracks = []
for t in range(16):
    notes = []
    if t in (0, 1, 2, 3, 9):
        x = 0
        for i in range(40):
            x += random.randint(1, 6)
            notes.append((x, random.randint(20, 70), random.randint(1, 4), random.randint(80, 250), random.randint(0, 12)))
    tracks.append(notes)
head = b"Kan-02" + struct.pack("<HBBii", 100, 4, 4, 0, 16384)
for t in range(16):
    head += struct.pack("<HBBH", 1000, t % 8 if t < 8 else 2, 0, len(tracks[t]))
body = b""
for notes in tracks:
    body += b"".join(struct.pack("<i", n[0]) for n in notes)
    for field in (1, 2, 3, 4):
        body += bytes(n[field] for n in notes)
open(sys.argv[1], "wb").write(head + body)
PY
}

until_true() {  # tenths of a second, command...: until the command succeeds
  local tenths=$1; shift
  for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
  return 1
}

visible_window() {  # pid, name: the first visible window of the process with that name
  xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1
}

has_window() { [ -n "$(visible_window "$1" "$2")" ]; }

main_window() {  # pid
  until_true 100 has_window "$1" "Kantiva" && visible_window "$1" "Kantiva"
}

send_keys() {  # window, keys...
  local w=$1; shift
  xdotool windowactivate --sync "$w" >/dev/null 2>&1
  for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.05; done
}

# Keys, and "click:X,Y" for a left click at that place of the window. The
# pointer leaves the window afterwards: nothing it hovers is in the pictures.
send_edits() {  # window, edits...
  local w=$1; shift
  xdotool windowactivate --sync "$w" >/dev/null 2>&1
  for e in "$@"; do
    case "$e" in
      click:*) local at=${e#click:}
               xdotool mousemove --window "$w" "${at%,*}" "${at#*,}" click 1 ;;
      *) xdotool key --clearmodifiers "$e" ;;
    esac
    sleep 0.05
  done
  xdotool mousemove 1270 1010
}

# A place in the note rows near the window's top left corner, where no tool
# window of a first start lies.
random_click() {
  if [ $((RANDOM % 2)) = 0 ]; then echo "click:$((70 + RANDOM % 120)),$((40 + RANDOM % 310))"
  else echo "click:$((200 + RANDOM % 330)),$((40 + RANDOM % 130))"; fi
}

# A copy of the song on disk written after the marker file.
has_copy_after() {  # recovery folder, marker
  [ -n "$(find "$1" -maxdepth 1 -name '*.kan' -newer "$2" 2>/dev/null | head -1)" ]
}

differs_from() { ! cmp -s "$1" "$2"; }

# Save As through the file chooser: the path typed into its name field.
save_as() {  # pid, window, path
  send_keys "$2" ctrl+shift+s
  until_true 50 has_window "$1" "Save As" || return 1
  local chooser
  chooser=$(visible_window "$1" "Save As")
  xdotool windowactivate --sync "$chooser" >/dev/null 2>&1
  sleep 0.3
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 5 "$3"
  xdotool key --clearmodifiers Return
  until_true 50 test -s "$3"
}

# Ctrl+S, then until the file holds something else than before.
save() {  # window, path
  cp "$2" "$WORK/before-save.kan"
  send_keys "$1" ctrl+s
  until_true 50 differs_from "$2" "$WORK/before-save.kan"
}

# Each program has its own settings and recovery folder, so the twin never
# sees the victim's copies.
start_program() {  # name, song...: sets the variable of that name to the process id
  DISPLAY=${SCREEN[$1]} XDG_STATE_HOME=$WORK/state-$1 KANTIVA_SETTINGS=$WORK/$1.ini "$BUILD/kantiva" "${@:2}" >/dev/null 2>&1 &
  printf -v "$1" %s $!
}

# The screen with the question on it. A capture of the root leaves the box
# black (its windows have an alpha channel and no compositor draws them), so
# the box's own picture is laid on at its place.
picture_with_box() {  # window of the box, file.png
  local X Y
  X=$(xwininfo -id "$1" | awk '/Absolute upper-left X/{print $NF}')
  Y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/{print $NF}')
  xwd -root -silent 2>/dev/null > "$WORK/root.xwd"
  xwd -id "$1" -silent 2>/dev/null > "$WORK/box.xwd"
  convert "xwd:$WORK/root.xwd" "xwd:$WORK/box.xwd" -geometry "+$X+$Y" -composite "$2" 2>/dev/null
}

# Answers the start-up question with Return (Restore) until the window's
# title carries the modified mark: a key that arrives while the box is still
# coming up is lost, as it would be for a person, who presses again. False
# without a question.
restore_at_start() {  # pid, picture to take or ""
  until_true 100 has_window "$1" "Recover Unsaved Changes" || return 1
  local box
  box=$(visible_window "$1" "Recover Unsaved Changes")
  sleep 0.5  # painted
  [ -n "$2" ] && picture_with_box "$box" "$2"
  for _ in 1 2 3 4 5; do
    if has_window "$1" "Recover Unsaved Changes"; then
      xdotool windowactivate --sync "$box" >/dev/null 2>&1
      xdotool key Return
    fi
    until_true 20 title_marked "$1" && return 0
  done
  return 0
}

title_marked() {  # pid
  case "$(xdotool getwindowname "$(visible_window "$1" "Kantiva")" 2>/dev/null)" in
    *"*"*) return 0;;
  esac
  return 1
}

track_keys() {  # keys...: the track selections among them, in order
  for k in "$@"; do case "$k" in [1-8qwertyui]) echo "$k";; esac; done
}

# Transpose, pan, volume steps and scaling on the current track, the melody
# tracks and the drum tracks, and track selection. Volumes only go up and
# clicks only add or lengthen notes, so the last edit, a volume step, is never
# cancelled by those before it (a song edited back to its file has nothing to
# recover and is not offered).
KEYS=(ctrl+shift+u ctrl+alt+u ctrl+shift+d ctrl+alt+d ctrl+shift+h ctrl+shift+n
      ctrl+shift+r ctrl+shift+l F11 shift+F11 ctrl+F11 ctrl+shift+F11 1 2 3 4 w)
passed=0
for trial in $(seq "$TRIALS"); do
  rm -rf "$WORK"/state-* "$WORK"/*.kan "$WORK"/*.ini "$WORK"/*.xwd
  untitled=$((trial % 4 == 0))
  make_song "$WORK/original.kan"
  if [ $untitled = 1 ]; then
    start_program victim; start_program twin
    : > "$WORK/original.kan"  # nothing: every byte of the song is new
  else
    cp "$WORK/original.kan" "$WORK/song.kan"; cp "$WORK/original.kan" "$WORK/twin.kan"
    start_program victim "$WORK/song.kan"; start_program twin "$WORK/twin.kan"
  fi
  on victim; wv=$(main_window $victim)
  on twin; wt=$(main_window $twin)
  # A click first, so even a new song has a note for the keys to work on.
  edits=("$(random_click)")
  for _ in $(seq $((1 + RANDOM % 12))); do
    if [ $((RANDOM % 3)) = 0 ]; then edits+=("$(random_click)")
    else edits+=("${KEYS[RANDOM % ${#KEYS[@]}]}"); fi
  done
  edits+=(F11)
  touch "$WORK/edited"
  on victim; send_edits "$wv" "${edits[@]}"
  on twin; send_edits "$wt" "${edits[@]}"
  on victim
  # The copy waits for a quiet time after the last edit, so the first copy
  # written after the edits began holds all of them. The kill comes at a random
  # moment after it.
  if ! until_true 150 has_copy_after "$WORK/state-victim/kantiva/recovery" "$WORK/edited"; then
    echo "trial $trial: no copy"; kill -9 $victim $twin; wait $victim $twin 2>/dev/null; continue
  fi
  sleep 0.$((RANDOM % 10))
  xwd -id "$wv" -silent 2>/dev/null > "$WORK/before.xwd"
  kill -9 $victim; wait $victim 2>/dev/null
  # The twin saves what it shows: the reference.
  on twin
  if [ $untitled = 1 ]; then save_as $twin "$wt" "$WORK/reference.kan"
  else save "$wt" "$WORK/twin.kan"; cp "$WORK/twin.kan" "$WORK/reference.kan"; fi
  on victim
  start_program victim
  picture=""; [ "$trial" -le 4 ] && picture=$WORK/question-$trial.png
  asked=1; restore_at_start $victim "$picture" || asked=0
  wv=$(main_window $victim)
  title=$(xdotool getwindowname "$wv")
  # The view's own state is not in the song: the current track and the order
  # the tracks are drawn in (the most recent on top) follow the selections,
  # so the user makes them again before the window is compared.
  mapfile -t selections < <(track_keys "${edits[@]}")
  [ ${#selections[@]} -gt 0 ] && send_keys "$wv" "${selections[@]}"
  sleep 0.5
  xwd -id "$wv" -silent 2>/dev/null > "$WORK/after.xwd"
  # Save writes where the song belongs; an untitled song asks for a name.
  if [ $untitled = 1 ]; then save_as $victim "$wv" "$WORK/restored.kan"
  else save "$wv" "$WORK/song.kan"; cp "$WORK/song.kan" "$WORK/restored.kan"; fi
  kill $victim $twin 2>/dev/null; wait $victim $twin 2>/dev/null
  result=ok
  [ $asked = 1 ] || result="no question"
  [ "$result" = ok ] && case "$title" in *"*"*) ;; *) result="title without the modified mark: $title";; esac
  [ "$result" = ok ] && ! [ -s "$WORK/reference.kan" ] && result="no reference"
  [ "$result" = ok ] && ! cmp -s "$WORK/restored.kan" "$WORK/reference.kan" && result="notes differ"
  [ "$result" = ok ] && ! cmp -s "$WORK/before.xwd" "$WORK/after.xwd" && result="screen differs"
  if [ "$result" != ok ]; then
    convert xwd:"$WORK/before.xwd" "$WORK/failed-$trial-before.png" 2>/dev/null
    convert xwd:"$WORK/after.xwd" "$WORK/failed-$trial-after.png" 2>/dev/null
  fi
  records=$("$CLI" info "$WORK/reference.kan" 2>/dev/null | awk 'NR>7{s+=$5} END{print s+0}')
  changed=$(cmp -l "$WORK/reference.kan" "$WORK/original.kan" 2>/dev/null | wc -l)
  [ $untitled = 1 ] && changed=$(stat -c %s "$WORK/reference.kan" 2>/dev/null)
  kind=song.kan; [ $untitled = 1 ] && kind=untitled
  clicks=$(printf '%s\n' "${edits[@]}" | grep -c '^click:')
  echo "trial $trial ($kind, $((${#edits[@]} - clicks)) keys, $clicks clicks, $records records," \
       "$changed bytes changed): $result"
  [ "$result" = ok ] && passed=$((passed + 1))
done
echo "passed $passed of $TRIALS; pictures in $WORK"
[ "$passed" = "$TRIALS" ]
