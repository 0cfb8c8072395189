#!/usr/bin/env bash
# Builds Kantiva in release mode and makes the Debian package
# kantiva_VERSION_ARCH.deb in build-release/.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kantiva_install_packages
kantiva_install_packages "${KANTIVA_PACKAGING_PACKAGES[@]}"
kantiva_build build-release Release -DKANTIVA_BENCH=OFF
cd build-release
cpack -G DEB
ls "$PWD"/kantiva_*.deb
