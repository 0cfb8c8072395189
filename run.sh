#!/usr/bin/env bash
# Builds Kantiva in release mode and starts the editor on the song given or,
# with none, on the first example song, so there is something to hear at once.
set -euo pipefail
source "$(dirname "$0")/scripts/song_args.sh"
kantiva_resolve_song_args "$@"
cd "$(dirname "$0")"
source scripts/setup.sh
kantiva_install_packages
kantiva_build build-release Release -DKANTIVA_BENCH=OFF
if [ -x build-release/kantiva ]; then
  if [ ${#KANTIVA_ARGS[@]} -eq 0 ]; then
    KANTIVA_ARGS=("$PWD/examples/01-chiptune-loop.kan")
  fi
  exec build-release/kantiva "${KANTIVA_ARGS[@]}"
fi
exec build-release/kantiva-cli --help
