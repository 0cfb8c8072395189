#!/usr/bin/env bash
# Runs the script that dates the build (cmake/build_date.cmake) as the build
# does and checks what it writes: the About box's day, the changelog's and the
# metainfo's release date, all of SOURCE_DATE_EPOCH's day in UTC whatever the
# local zone; and that a second run on the same day leaves every file
# untouched, so an unchanged build rebuilds nothing.
#   build_date_test.sh CMAKE SOURCE_DIR APP_ID
set -euo pipefail
cmake=$1 source=$2 id=$3
out=$(mktemp -d /tmp/kantiva-date-XXXXXX)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

date_build() {  # date_build EPOCH
  SOURCE_DATE_EPOCH=$1 TZ=Pacific/Kiritimati "$cmake" -DPROJECT_VERSION=9.8.7 \
    "-DKANTIVA_PACKAGE_CONTACT=Someone <someone@kantiva.invalid>" \
    -DKANTIVA_HOMEPAGE=https://kantiva.invalid/ -DKANTIVA_APP_ID="$id" \
    -DABOUT_DATE_SOURCE="$out/about.cpp" \
    -DCHANGELOG_IN="$source/desktop/changelog.in" -DCHANGELOG="$out/changelog" \
    -DMETAINFO_IN="$source/desktop/$id.metainfo.xml.in" -DMETAINFO="$out/metainfo.xml" \
    -P "$source/cmake/build_date.cmake"
}

# epoch, About's day, the metainfo's date, the changelog's date
cases=(
  "1700000000|2023 / 11 / 14|2023-11-14|Tue, 14 Nov 2023 00:00:00 +0000"
  "1704067199|2023 / 12 / 31|2023-12-31|Sun, 31 Dec 2023 00:00:00 +0000"  # the year's last second
  "951782400|2000 / 02 / 29|2000-02-29|Tue, 29 Feb 2000 00:00:00 +0000"
)
for row in "${cases[@]}"; do
  IFS='|' read -r epoch about release changelog <<<"$row"
  date_build "$epoch"
  grep -qxF "const char ABOUT_BUILD_DATE[] = \"$about\";" "$out/about.cpp" || fail "$epoch: About shows $(grep -o '"[^"]*"' "$out/about.cpp")"
  grep -qF "<release version=\"9.8.7\" date=\"$release\"" "$out/metainfo.xml" ||
    fail "$epoch: the metainfo's release is $(grep '<release ' "$out/metainfo.xml")"
  grep -qF -- "-- Someone <someone@kantiva.invalid>  $changelog" "$out/changelog" ||
    fail "$epoch: the changelog is signed $(tail -1 "$out/changelog")"
  [[ "$(head -1 "$out/changelog")" == "kantiva (9.8.7)"* ]] || fail "$epoch: the changelog's version"
done

touch -d '2 seconds ago' "$out"/*
before=$(stat -c '%n %Y' "$out"/*)
date_build 951782400
[ "$(stat -c '%n %Y' "$out"/*)" = "$before" ] || fail "a run on the same day rewrote a file"

[ $failures -eq 0 ] || exit 1
echo "the build is dated"
