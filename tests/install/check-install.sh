#!/bin/sh
# Installs the build into a scratch DESTDIR and checks what lands there: every
# file and nothing else, the data files as in the source tree, icons of the
# sizes their folders claim, and the desktop entry, AppStream file and man page
# as their own validators see them.
# Usage: check-install.sh BUILD-DIR SOURCE-DIR VERSION PREFIX. Exit 77: a
# validator is missing.
set -eu

build="$1"
src="$2"
version="$3"
prefix="$4"
id=org.quorvel.Quorvel

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed (Debian: desktop-file-utils, appstream); tools/dev.sh test installs it" >&2
    exit 77
  fi
done

dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" >/dev/null
# Nothing outside the prefix.
stray="$(find "$dest" \( -type f -o -type l \) | grep -v "^$dest$prefix/" || true)"
cd "$dest$prefix"

fail=0
problem() { echo "install: $*" >&2; fail=1; }
[ -z "$stray" ] || problem "installed outside $prefix: $stray"

expected="$(cat <<LIST
./bin/quorvel
./bin/quorvel-find
./share/applications/$id.desktop
./share/doc/quorvel/changelog.gz
./share/doc/quorvel/copyright
./share/icons/hicolor/128x128/apps/$id.png
./share/icons/hicolor/16x16/apps/$id.png
./share/icons/hicolor/22x22/apps/$id.png
./share/icons/hicolor/24x24/apps/$id.png
./share/icons/hicolor/256x256/apps/$id.png
./share/icons/hicolor/32x32/apps/$id.png
./share/icons/hicolor/48x48/apps/$id.png
./share/icons/hicolor/64x64/apps/$id.png
./share/icons/hicolor/scalable/apps/$id.svg
./share/man/man1/quorvel-find.1.gz
./share/man/man1/quorvel.1.gz
./share/metainfo/$id.metainfo.xml
./share/quorvel/QUORVEL.HLP
./share/quorvel/boards/classic.board
./share/quorvel/boards/large.board
./share/quorvel/leaves/english.leaves
./share/quorvel/tiles/catalan.tiles
./share/quorvel/tiles/dutch.tiles
./share/quorvel/tiles/english.tiles
./share/quorvel/tiles/french.tiles
./share/quorvel/tiles/german.tiles
./share/quorvel/tiles/italian.tiles
./share/quorvel/tiles/polish.tiles
./share/quorvel/tiles/portuguese.tiles
./share/quorvel/tiles/spanish.tiles
./share/quorvel/translations/quorvel_ca.qm
./share/quorvel/translations/quorvel_de.qm
./share/quorvel/translations/quorvel_es.qm
./share/quorvel/translations/quorvel_fr.qm
./share/quorvel/translations/quorvel_it.qm
./share/quorvel/translations/quorvel_nl.qm
./share/quorvel/translations/quorvel_pl.qm
./share/quorvel/translations/quorvel_pt.qm
./share/quorvel/twx.txt
./share/quorvel/word-list-LICENSE
LIST
)"
actual="$(find . \( -type f -o -type l \) | LC_ALL=C sort)"
if [ "$actual" != "$expected" ]; then
  problem "the installed files differ from the expected ones (< expected, > installed):"
  printf '%s\n' "$expected" > "$dest.expected"
  printf '%s\n' "$actual" | diff "$dest.expected" - >&2 || true
  rm -f "$dest.expected"
fi

[ -x bin/quorvel ] || problem "bin/quorvel is not executable"
for f in twx.txt QUORVEL.HLP word-list-LICENSE tiles/spanish.tiles boards/classic.board boards/large.board leaves/english.leaves; do
  cmp -s "share/quorvel/$f" "$src/data/$f" || problem "share/quorvel/$f differs from data/$f"
done
for f in share/quorvel/twx.txt share/quorvel/QUORVEL.HLP share/quorvel/word-list-LICENSE share/quorvel/tiles/* share/quorvel/boards/* share/quorvel/leaves/* share/quorvel/translations/* share/applications/* share/metainfo/* share/man/man1/*; do
  [ "$(stat -c %a "$f")" = 644 ] || problem "$f is not mode 644"
done

for size in 16 22 24 32 48 64 128 256; do
  png="share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || continue
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dims="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')"
  [ "$dims" = "${size}x${size}" ] || problem "$png is $dims"
done
grep -q '<svg' "share/icons/hicolor/scalable/apps/$id.svg" || problem "the scalable icon is no SVG"

desktop="share/applications/$id.desktop"
desktop-file-validate "$desktop" >&2 || problem "desktop-file-validate refuses $desktop"
grep -qx "Icon=$id" "$desktop" || problem "$desktop names another icon"
grep -qx "Exec=quorvel" "$desktop" || problem "$desktop starts something else"

meta="share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$meta" >&2 || problem "appstreamcli refuses $meta"
grep -q "<release version=\"$version\"" "$meta" || problem "$meta does not release version $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || problem "$meta launches another entry"
# The screenshots are the README's, under the project's web address.
shots="$(sed -n 's#.*<image>.*/\(docs/[^/<]*\)</image>.*#\1#p' "$meta")"
[ -n "$shots" ] || problem "$meta shows no screenshot"
[ "$(grep -c '<image>' "$meta")" = "$(printf '%s\n' "$shots" | grep -c .)" ] ||
  problem "$meta shows screenshots from outside docs/"
for shot in $shots; do
  [ -f "$src/$shot" ] || problem "$meta shows $shot, which is not in the source tree"
  grep -q "($shot)" "$src/README.md" || problem "$meta shows $shot, which the README does not"
done

man="share/man/man1/quorvel.1.gz"
gzip -dc "$man" | grep -q "\"Quorvel $version\"" || problem "$man is not for version $version"
gzip -dc "$man" | grep -q "^\.I $prefix/share/quorvel/twx.txt" || problem "$man names another data folder than $prefix/share/quorvel"
if command -v man >/dev/null 2>&1; then
  warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || problem "$man: $warnings"
fi

[ "$fail" = 0 ] && echo "install: every file in place and valid"
exit "$fail"
