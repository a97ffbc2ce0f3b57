#!/bin/sh
# A copy of quorvel-find alone in a folder of its own, run from an empty
# folder: it plays the classic board and the English tiles with no data
# folder anywhere, names the places it looked in for a layout it lacks, and
# takes a data/ folder beside it when there is one.
# Usage: check-lone-copy.sh QUORVEL-FIND
set -eu

tmp="$(cd "$(mktemp -d)" && pwd -P)"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/q" "$tmp/cwd"
cp "$1" "$tmp/q/quorvel-find"
find="$tmp/q/quorvel-find"
printf 'AT\r\nTA\r\n' > "$tmp/words.txt"
board="$tmp/board.txt"
: > "$board"
for row in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do
  echo "..............." >> "$board"
done
cd "$tmp/cwd"

fail=0
problem() { echo "lone copy: $*" >&2; fail=1; }

# The start square doubles the word: AT scores 4.
out="$("$find" -d "$tmp/words.txt" --board "$board" --top 1 AT 2>&1)" || problem "--board failed: $out"
[ "$out" = "$(printf '4\tH7\tAT\t\t4.0')" ] || problem "--board on the classic board gives: $out"
out="$("$find" -d "$tmp/words.txt" --tiles English --layout classic --board "$board" --top 1 AT 2>&1)" ||
  problem "--tiles English failed: $out"
[ "$out" = "$(printf '4\tH7\tAT\t\t4.0')" ] || problem "--tiles English gives: $out"

status=0
out="$("$find" -d "$tmp/words.txt" --layout large --board "$board" AT 2>&1)" || status=$?
[ "$status" = 2 ] || problem "a missing layout exits with $status"
[ "$out" = "quorvel-find: unknown layout large (looked in ./boards, $tmp/q/data/boards)" ] ||
  problem "a missing layout says: $out"

# A layout of that name beside the program wins over the one compiled in:
# without premium squares AT scores 2.
mkdir -p "$tmp/q/data/boards"
{ echo "size 15"; cat "$board"; } > "$tmp/q/data/boards/classic.board"
out="$("$find" -d "$tmp/words.txt" --board "$board" --top 1 AT 2>&1)" || problem "--board with data/ failed: $out"
[ "$out" = "$(printf '2\tH7\tAT\t\t2.0')" ] || problem "data/boards/classic.board beside the program is not used: $out"

[ "$fail" = 0 ] && echo "lone copy: plays without its data folder"
exit "$fail"
