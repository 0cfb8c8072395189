#!/usr/bin/env bash
# Builds Kantiva in release mode and starts the editor, opening the song given, if any.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kantiva_install_packages
kantiva_build build-release Release -DKANTIVA_BENCH=OFF
if [ -x build-release/kantiva ]; then
  exec build-release/kantiva "$@"
fi
exec build-release/kantiva-cli --help
