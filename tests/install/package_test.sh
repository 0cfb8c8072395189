#!/usr/bin/env bash
# Builds the Debian package from the build folder into a throw-away folder and
# checks it as the package manager would see it: its name and version, the
# libraries it depends on, every file below /usr and owned by root, and
# kantiva-cli answering from an unpacked copy. lintian checks it too when it
# is installed: any tag it reports, down to the pedantic ones, fails the
# package of a build with the distribution's hardening flags (HARDENED ON);
# a build without them (a sanitizer build) fails on errors only. Without the
# Debian packaging tools it skips (exit 77).
#   package_test.sh CPACK BUILD_DIR VERSION HARDENED
set -euo pipefail
cpack=$1 build=$2 version=$3 hardened=${4:-OFF}
has() { command -v "$1" >/dev/null 2>&1; }
for tool in dpkg-deb dpkg-shlibdeps; do
  has $tool || { echo "skipped: $tool is not installed"; exit 77; }
done
out=$(mktemp -d /tmp/kantiva-package-XXXXXX)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$out/kantiva_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$out"; echo "FAIL: no $(basename "$deb")"; exit 1; }

[ "$(dpkg-deb --field "$deb" Package)" = kantiva ] || fail "the package is not called kantiva"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package version is not $version"
depends=$(dpkg-deb --field "$deb" Depends)
needed=(libc6 libstdc++6 libsdl2 libsndfile1)
gui=0
[ -x "$build/kantiva" ] && gui=1 && needed+=(libqt6widgets6)
for library in "${needed[@]}"; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

contents=$(dpkg-deb --contents "$deb")
id=org.kantiva.kantiva
expected=(
  ./usr/bin/kantiva-cli
  ./usr/share/mime/packages/$id.xml
  ./usr/share/icons/hicolor/scalable/apps/$id.svg
  ./usr/share/icons/hicolor/48x48/apps/$id.png
  ./usr/share/man/man1/kantiva-cli.1.gz
  ./usr/share/kantiva/themes/Built-in/MUSIC.pbm
  ./usr/share/doc/kantiva/manual.md
  ./usr/share/kantiva/examples/01-chiptune-loop.kan
  ./usr/share/doc/kantiva/copyright
)
[ $gui = 1 ] && expected+=(./usr/bin/kantiva ./usr/share/applications/$id.desktop
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/man/man1/kantiva.1.gz)
# The names once, not through a pipe: grep -q leaving at its first match
# would end awk with SIGPIPE, which pipefail counts as a failure.
names=$(awk '{print $6}' <<<"$contents")
for file in "${expected[@]}"; do
  grep -qx -- "$file" <<<"$names" || fail "the package lacks $file"
done
outside=$(awk '{print $6}' <<<"$contents" | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
owners=$(awk '$2 != "root/root" {print $6}' <<<"$contents")
[ -z "$owners" ] || fail "files not owned by root: $owners"

root=$out/root
dpkg-deb -x "$deb" "$root"
[ "$("$root/usr/bin/kantiva-cli" --version)" = "kantiva-cli $version" ] ||
  fail "the unpacked kantiva-cli does not answer --version"

if has lintian; then
  # lintian's own remarks (it runs as root here) are no tags.
  report=$(lintian --tag-display-limit 0 --display-info --pedantic "$deb" 2>/dev/null || true)
  [ -n "$report" ] && echo "$report"
  if [ "$hardened" = ON ]; then
    ! grep -q '^[EWIPX]: ' <<<"$report" || fail "lintian reports tags"
  else
    ! grep -q '^E: ' <<<"$report" || fail "lintian reports errors"
  fi
else
  echo "skipped: lintian (not installed)"
fi

[ $failures -eq 0 ] || exit 1
echo "the package is complete"
