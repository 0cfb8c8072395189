#!/usr/bin/env bash
# Random moves of the windows under openbox on a virtual 1600 x 1000 screen,
# from a first start: the main window dragged by its title, moved, resized and
# maximised or restored; the copy toolbar hidden and shown (F9); quick drags
# of the bars, let go with and without a pause after the last motion; a bar
# stretched by the window manager. Fails when a bar lies off the screen,
# follows the pointer once its button is up, ends a drag anywhere but where
# it was let go, or changes its size.
# Usage: scripts/window_moves_check.sh [BUILD_DIR] [STEPS] [SEED]
# (defaults: build, 300, 1).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_WINDOW_MOVE_PACKAGES[@]}"
build=${1:-build}
steps=${2:-300}
RANDOM=${3:-1}
kantiva_require_built "$build" kantiva

readonly SCREEN_WIDTH=1600 SCREEN_HEIGHT=1000
readonly GRIP=3          # from a bar's corner: its margin, beside the buttons
readonly SETTLE=0.4      # for the window manager and the bars that make room
readonly QUICK_GAP=0.02  # a release that comes after the pointer has stopped

source scripts/screen.sh
kantiva_start_screen "${KANTIVA_SCREEN_DISPLAY:-85}"  # the first display number to try
# A first start of its own: no settings, no recovery copies to offer.
export SDL_AUDIODRIVER=dummy KANTIVA_SETTINGS="$scratch/kantiva.ini" XDG_STATE_HOME="$scratch/state"
unset QT_QPA_PLATFORM
"$build/kantiva" >"$scratch/kantiva.log" 2>&1 &
pid=$!
started+=("$pid")

# "left top width height viewable" of a window's own area.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 }
    /Map State/ { shown = ($3 == "IsViewable") }
    END { print x, y, w, h, shown }'
}
pointer() { xdotool getmouselocation --shell | awk -F= '/^[XY]=/ { printf "%s ", $2 } END { print "" }'; }
clamp() { local v=$1 low=$2 high=$3; ((v < low)) && v=$low; ((v > high)) && v=$high; echo "$v"; }

main=""
bars=()
for _ in $(seq 100); do
  main=$(xdotool search --all --onlyvisible --pid "$pid" --name "Kantiva 3" 2>/dev/null | head -1) || true
  mapfile -t bars < <(xdotool search --all --onlyvisible --pid "$pid" --class kantiva 2>/dev/null |
    grep -vx "${main:-none}")
  [ -n "$main" ] && [ "${#bars[@]}" -eq 3 ] && break
  sleep 0.1
done
[ -n "$main" ] && [ "${#bars[@]}" -eq 3 ] || { echo "the editor showed no main window and three bars" >&2; exit 1; }
sleep "$SETTLE"
declare -A size
for bar in "${bars[@]}"; do
  read -r _ _ w h _ < <(geometry "$bar")
  size[$bar]="$w $h"
done

failures=0
fault() {
  echo "step $step ($action): $*" >&2
  failures=$((failures + 1))
}

# Every shown bar whole on the screen and of its own size.
check_bars() {
  local bar x y w h shown
  for bar in "${bars[@]}"; do
    read -r x y w h shown < <(geometry "$bar")
    [ "$shown" = 1 ] || continue
    [ "$w $h" = "${size[$bar]}" ] || fault "bar $bar is ${w}x$h, not ${size[$bar]/ /x}"
    if ((x < 0 || y < 0 || x + w > SCREEN_WIDTH || y + h > SCREEN_HEIGHT)); then
      fault "bar $bar lies off the screen at $x,$y (${w}x$h)"
    fi
  done
}

shown_bar() {
  local shown_bars=() bar shown
  for bar in "${bars[@]}"; do
    read -r _ _ _ _ shown < <(geometry "$bar")
    [ "$shown" = 1 ] && shown_bars+=("$bar")
  done
  [ "${#shown_bars[@]}" -gt 0 ] && echo "${shown_bars[RANDOM % ${#shown_bars[@]}]}"
}

# Whether another shown bar lies over the point, which may hide the bar's grip.
covered() {
  local other x y w h shown
  for other in "${bars[@]}"; do
    [ "$other" = "$1" ] && continue
    read -r x y w h shown < <(geometry "$other")
    ((shown && $2 >= x && $2 < x + w && $3 >= y && $3 < y + h)) && return 0
  done
  return 1
}

distance() {
  local short=(0 1 3 5 20)
  if ((RANDOM % 2)); then echo "${short[RANDOM % 5]}"; else echo $((RANDOM % 801 - 400)); fi
}

# Press on a bar's margin, move, release at once or after a pause; the bar
# must end where it was let go (kept on the screen) and stay there while the
# pointer goes on without a button.
# Usage: quick_drag [BAR DX DY PAUSE(0 or 1)]; random ones by default.
quick_drag() {
  local bar x y w h px py dx dy ex ey ax ay pause
  if [ $# -eq 4 ]; then
    bar=$1 dx=$2 dy=$3 pause=$4
  else
    bar=$(shown_bar) || return 0
    dx=$(distance) dy=$(distance) pause=$((RANDOM % 2))
  fi
  read -r x y w h _ < <(geometry "$bar")
  covered "$bar" $((x + GRIP)) $((y + GRIP)) && return 0
  xdotool mousemove $((x + GRIP)) $((y + GRIP))
  sleep 0.05
  read -r px py < <(pointer)
  if ((!pause)); then
    action+=" $dx,$dy at once"
    xdotool mousedown 1 mousemove_relative -- "$dx" "$dy" mouseup 1
  else
    action+=" $dx,$dy with a pause"
    xdotool mousedown 1 mousemove_relative -- "$dx" "$dy"
    sleep "$QUICK_GAP"
    xdotool mouseup 1
  fi
  sleep 0.15
  read -r ax ay < <(pointer)  # the screen's edge stops the pointer
  ex=$(clamp $((x + ax - px)) 0 $((SCREEN_WIDTH - w)))
  ey=$(clamp $((y + ay - py)) 0 $((SCREEN_HEIGHT - h)))
  read -r x y _ _ _ < <(geometry "$bar")
  [ "$x $y" = "$ex $ey" ] || fault "bar $bar was let go for $ex,$ey and lies at $x,$y"
  xdotool mousemove_relative -- 37 -23
  sleep 0.15
  read -r ax ay _ _ _ < <(geometry "$bar")
  [ "$ax $ay" = "$x $y" ] || fault "bar $bar follows the pointer without a button: $x,$y to $ax,$ay"
}

drag_main_window() {
  local x y
  read -r x y _ _ _ < <(geometry "$main")
  xdotool mousemove $((x + 120)) $((y - 8)) mousedown 1
  sleep 0.05
  xdotool mousemove_relative -- $((RANDOM % 601 - 300)) $((RANDOM % 401 - 200))
  sleep 0.05
  xdotool mouseup 1
}

# First every bar at the short distances, let go at once and after a pause.
step=0
for bar in "${bars[@]}"; do
  for d in 0 1 3 5 20; do
    for pause in 0 1; do
      action="quick drag of every bar"
      quick_drag "$bar" "$d" 0 "$pause"
    done
  done
done
check_bars

for step in $(seq "$steps"); do
  case $((RANDOM % 10)) in
    0 | 1 | 2 | 3)
      action="quick drag"
      quick_drag
      ;;
    4)
      action="resize"
      wmctrl -i -r "$main" -e "0,$((RANDOM % 600)),$((RANDOM % 300)),$((500 + RANDOM % 1000)),$((480 + RANDOM % 480))"
      ;;
    5)
      action="maximise or restore"
      wmctrl -i -r "$main" -b toggle,maximized_vert,maximized_horz
      ;;
    6)
      action="F9"
      xdotool windowactivate --sync "$main" key F9 2>/dev/null || true
      ;;
    7)
      action="title drag"
      drag_main_window
      ;;
    8)
      action="move"
      wmctrl -i -r "$main" -e "0,$((RANDOM % 1700 - 300)),$((RANDOM % 1100 - 200)),-1,-1"
      ;;
    9)
      action="stretch a bar"
      bar=$(shown_bar) || true
      [ -n "$bar" ] && wmctrl -i -r "$bar" -e "0,-1,-1,$((SCREEN_WIDTH - 100)),$((SCREEN_HEIGHT - 100))"
      ;;
  esac
  [[ $action == quick* ]] || sleep "$SETTLE"
  check_bars
  kill -0 "$pid" 2>/dev/null || { fault "the editor ended"; break; }
done
[ "$failures" -eq 0 ] && echo "$steps steps: every bar on the screen, let go where dropped, of its own size" || {
  echo "$failures faults in $steps steps" >&2
  exit 1
}
