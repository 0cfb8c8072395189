#!/usr/bin/env bash
# Installs the build into a throw-away prefix and checks what a desktop finds
# there: both programs answering with the build's version, the desktop entry,
# the song file type, the icons, the metainfo, the manual pages, the user manual and the themes.
# Each validator runs when it is installed and is skipped (said so) otherwise.
#   install_layout_test.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1 build=$2 version=$3
prefix=$(mktemp -d /tmp/kantiva-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "skipped: $* (not installed)"; }
has() { command -v "$1" >/dev/null 2>&1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

id=org.kantiva.kantiva
gui=0
[ -x "$build/kantiva" ] && gui=1
expected=(
  bin/kantiva-cli
  share/mime/packages/$id.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/kantiva.1.gz share/man/man1/kantiva-cli.1.gz
  share/kantiva/themes/Built-in/MUSIC.pbm share/kantiva/themes/Built-in/B_PLAY.pbm
  share/doc/kantiva/manual.md
  share/kantiva/examples/01-chiptune-loop.kan share/kantiva/examples/02-drum-groove.kan
  share/kantiva/examples/03-slow-piece.kan
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
[ $gui = 1 ] && expected+=(bin/kantiva share/applications/$id.desktop share/metainfo/$id.metainfo.xml)
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "missing $file"
done
themes=$(find "$prefix/share/kantiva/themes/Built-in" -name '*.pbm' | wc -l)
[ "$themes" -eq 30 ] || fail "the built-in theme holds $themes images, not 30"

# Each PNG is the size its folder says (width and height from the IHDR chunk).
for png in "$prefix"/share/icons/hicolor/*x*/apps/$id.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  read -r b0 b1 b2 b3 b4 b5 b6 b7 < <(od -An -tu1 -j16 -N8 "$png")
  w=$(((b0 << 24) | (b1 << 16) | (b2 << 8) | b3)) h=$(((b4 << 24) | (b5 << 16) | (b6 << 8) | b7))
  [ "${w}x${h}" = "$size" ] || fail "$png is ${w}x${h}"
done
# And it decodes: every chunk's checksum holds and the pixel data inflates to
# one filter byte and width x 4 bytes per row.
if has python3; then
  python3 - "$prefix"/share/icons/hicolor/*x*/apps/$id.png <<'PY' || fail "an icon does not decode"
import struct, sys, zlib
for path in sys.argv[1:]:
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        assert zlib.crc32(kind + body) == crc, (path, kind)
        if kind == b"IHDR": width, height = struct.unpack(">II", body[:8])
        if kind == b"IDAT": idat += body
        pos += 12 + length
    pixels = zlib.decompress(idat)
    stride = 1 + 4 * width
    assert len(pixels) == height * stride, path
    assert pixels[(height // 2) * stride] <= 4, path  # a known row filter
PY
else
  skip python3
fi

[ "$("$prefix/bin/kantiva-cli" --version)" = "kantiva-cli $version" ] || fail "kantiva-cli --version"
for song in "$prefix"/share/kantiva/examples/*.kan; do
  "$prefix/bin/kantiva-cli" info "$song" >/dev/null || fail "the installed $(basename "$song") is no song"
done
if [ $gui = 1 ]; then
  [ "$("$prefix/bin/kantiva" --version)" = "kantiva $version" ] || fail "kantiva --version"
  "$prefix/bin/kantiva" --help | grep -q "Usage: kantiva" || fail "kantiva --help"
  grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's release is not $version"
  grep -qx 'MimeType=application/x-kantiva-song;' "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry does not open songs"
  if has desktop-file-validate; then
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
  else
    skip desktop-file-validate
  fi
  # One id, lower-case, names the desktop entry, its icon, the metainfo and
  # what the metainfo launches.
  [ "$id" = "${id,,}" ] || fail "the id $id holds upper-case letters"
  grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"
  grep -q "<id>$id</id>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not launch $id.desktop"
  if has appstreamcli; then
    # Every remark fails, down to the pedantic ones.
    report=$(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) ||
      fail "appstreamcli validate: $report"
    ! grep -q '^[EWIP]: ' <<<"$report" || fail "appstreamcli validate --pedantic: $report"
  elif has appstream-util; then
    appstream-util validate-relax --nonet "$prefix/share/metainfo/$id.metainfo.xml" ||
      fail "appstream-util validate-relax"
  else
    skip "appstreamcli and appstream-util"
  fi
fi

# The file type: the MIME database built from the installed tree knows it by
# name and by content.
if has update-mime-database; then
  # Its search path is set to the prefix, or it warns that nothing will look there.
  errors=$(XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime" 2>&1 >/dev/null ||
    echo "exit $?")
  [ -z "$errors" ] || fail "update-mime-database: $errors"
  grep -q '^50:application/x-kantiva-song:\*\.kan$' "$prefix/share/mime/globs2" ||
    fail "the *.kan glob is not in the MIME database"
  # The compiled magic file holds each value after its two-byte length: the
  # three song versions, six bytes each, and no shorter start that would also
  # type "Kan-04" as a song.
  magic_has() { LC_ALL=C grep -aqP "=\\x00\\x$(printf %02x "${#1}")$1" "$prefix/share/mime/magic"; }
  for value in Kan-01 Kan-02 Kan-03; do
    magic_has "$value" || fail "the $value magic is not in the MIME database"
  done
  for value in Kan Kan- Kan-0; do
    ! magic_has "$value" || fail "the MIME database types any file starting $value as a song"
  done
  [ -s "$prefix/share/mime/application/x-kantiva-song.xml" ] || fail "no MIME type entry"
else
  skip update-mime-database
fi

if has man; then
  for page in kantiva kantiva-cli; do
    text=$(MANWIDTH=80 man -l "$prefix/share/man/man1/$page.1.gz" 2>&1)
    grep -q "^NAME" <<<"$text" && ! grep -qi "warning" <<<"$text" || fail "man page $page: $text"
  done
else
  skip man
fi

[ $failures -eq 0 ] || exit 1
echo "installed layout is complete"
