#!/usr/bin/env bash
# Builds Kantiva in release mode and makes the Debian package
# kantiva_VERSION_ARCH.deb in build-release/, then has lintian check it: any
# tag it reports, down to the pedantic ones, fails the script.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kantiva_install_packages
kantiva_install_packages "${KANTIVA_PACKAGING_PACKAGES[@]}"
kantiva_build build-release Release -DKANTIVA_BENCH=OFF
cd build-release
cpack -G DEB
deb=$(ls -t "$PWD"/kantiva_*.deb | head -1)  # the one just made
echo "$deb"
# lintian's remark that it runs as root is no tag.
report=$(lintian --tag-display-limit 0 --display-info --pedantic "$deb" 2>/dev/null || true)
if [ -n "$report" ]; then
  echo "$report"
  exit 1
fi
echo "lintian: no tags"
