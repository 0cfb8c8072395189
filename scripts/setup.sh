#!/usr/bin/env bash
# Installs the system packages Kantiva builds with, if any are missing.
# Sourced by run.sh and test.sh; safe to run again and again.
set -euo pipefail

KANTIVA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev          # desktop program (Qt 6 Widgets)
  libsdl2-dev           # audio output to the sound card
  libfontconfig-dev     # font configuration, loaded early at start-up
  libsimpleini-dev      # settings file
  libsndfile1-dev       # audio export (WAV, FLAC, Ogg Vorbis)
  libgtest-dev libgmock-dev libbenchmark-dev
  python3-mido          # a second reader of the MIDI export in the tests
)
# What package.sh and the suite's package tests need on top: CPack reads the
# programs' libraries with dpkg-shlibdeps and file; lintian checks the package
# and appstreamcli its metainfo. The tests skip what is missing.
KANTIVA_PACKAGING_PACKAGES=(dpkg-dev file lintian appstream)
# What the window pictures and the start-up benchmark need: a virtual screen, a
# window manager, a way to find the window and to photograph the screen.
KANTIVA_SCREEN_PACKAGES=(xvfb openbox xdotool imagemagick)
# The crash trial (scripts/crash_trial.sh) also sends clicks and keys, takes
# window pictures (xwd) and finds where a window lies (xwininfo).
KANTIVA_TRIAL_PACKAGES=("${KANTIVA_SCREEN_PACKAGES[@]}" x11-apps x11-utils python3)
# bench/render_loop_memory.sh reads a render's peak memory from /usr/bin/time -v.
KANTIVA_MEMORY_PACKAGES=(time)
# The keyboard layout check (scripts/layout_keys_check.sh) sets layouts with setxkbmap.
KANTIVA_LAYOUT_PACKAGES=("${KANTIVA_SCREEN_PACKAGES[@]}" x11-xkb-utils)
# The window moves check (scripts/window_moves_check.sh) resizes, maximises and
# stretches windows through the window manager (wmctrl) and reads where they
# lie (xwininfo).
KANTIVA_WINDOW_MOVE_PACKAGES=("${KANTIVA_SCREEN_PACKAGES[@]}" wmctrl x11-utils)
# bench/audio_dropouts.sh plays into a PulseAudio server of its own.
KANTIVA_DROPOUT_PACKAGES=(pulseaudio)
# Lays out the code as .clang-format says (the README's line that applies it).
KANTIVA_FORMAT_PACKAGES=(clang-format)

kantiva_install_packages() {  # kantiva_install_packages [PACKAGE...], default KANTIVA_PACKAGES
  local missing=() wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${KANTIVA_PACKAGES[@]}")
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# KANTIVA_JOBS caps the parallel compile and test jobs (default: every core), for
# machines that build several trees at once.
kantiva_jobs() {
  echo "${KANTIVA_JOBS:-$(nproc)}"
}

kantiva_build() {  # kantiva_build DIR BUILD_TYPE [cmake options...]
  local dir=$1 type=$2
  shift 2
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
  fi
  cmake --build "$dir" --parallel "$(kantiva_jobs)"
}

# Ends the script when a program it runs has not been built in BUILD_DIR.
kantiva_require_built() {  # kantiva_require_built BUILD_DIR PROGRAM...
  local dir=$1 program
  shift
  for program in "$@"; do
    [ -x "$dir/$program" ] || { echo "missing $dir/$program: build $dir first" >&2; exit 1; }
  done
}
