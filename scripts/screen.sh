# Sourced by the scripts that run the desktop program on a virtual screen:
# `scratch` is a folder of their own and every process id added to `started`
# is stopped, and the folder removed, when the script ends.
scratch=$(mktemp -d)
started=()
kantiva_screen_cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap kantiva_screen_cleanup EXIT

# Starts a 1600 x 1000 Xvfb on the first free display from $1 on, with openbox
# on it, and exports DISPLAY.
kantiva_start_screen() {
  local display=$1
  while [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
  started+=($!)
  export DISPLAY=":$display"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  started+=($!)
  sleep 1
}
