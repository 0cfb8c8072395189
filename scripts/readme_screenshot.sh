#!/usr/bin/env bash
# Makes docs/screenshot.png, the picture at the top of the README: the editor
# with the first example song, on a virtual 1600 x 1000 screen under openbox,
# as a new user sees it on a first start. Usage: scripts/readme_screenshot.sh [BUILD_DIR]
# (default build-release, built first when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
kantiva_install_packages "${KANTIVA_SCREEN_PACKAGES[@]}"
build=${1:-build-release}
if [ ! -x "$build/kantiva" ]; then
  kantiva_build "$build" Release -DKANTIVA_BENCH=OFF
fi

source scripts/screen.sh
kantiva_start_screen 80

# A settings file of its own: a first start, silent.
KANTIVA_SETTINGS="$scratch/kantiva.ini" SDL_AUDIODRIVER=dummy \
  "$build/kantiva" "$PWD/examples/01-chiptune-loop.kan" >/dev/null 2>&1 &
started+=($!)
xdotool search --sync --onlyvisible --name "01-chiptune-loop.kan" >/dev/null
sleep 1.5  # the window manager's frames and the first paints
mkdir -p docs
import -window root "$scratch/screen.png"
# The desktop around the windows is empty; the picture keeps the windows.
convert "$scratch/screen.png" -trim +repage -bordercolor black -border 8 docs/screenshot.png
echo "wrote docs/screenshot.png"
