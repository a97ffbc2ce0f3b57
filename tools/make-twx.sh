#!/usr/bin/env bash
# Rebuilds data/twx.txt from the npm package word-list (MIT): upper case, one word a line, CR LF.
# Needs npm; the program itself never does.
set -euo pipefail
version="${1:-4.1.0}"
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "word-list@$version" >/dev/null && tar xzf "word-list-$version.tgz")
# words.txt has LF ends and no final one; every output line gets CR LF.
tr 'a-z' 'A-Z' <"$work/package/words.txt" | awk '{ printf "%s\r\n", $0 }' >"$here/data/twx.txt"
cp "$work/package/license" "$here/data/word-list-LICENSE"
echo "wrote $(grep -c "" "$here/data/twx.txt") words to data/twx.txt"
