#!/usr/bin/env bash
# Checks that #include "..." lines point down the layers only:
#   base -> engine -> settings -> ui -> quorvel.cpp
# and, inside the engine, down its rooms:
#   engine/text -> engine/tiles -> engine/words -> engine/board ->
#   engine/equity -> engine/play -> engine/
# cli (quorvel-find) stands beside ui, on settings, and neither includes the other.
# A folder includes its own files and those of the layers below it. tests,
# bench and fuzz may include every layer and the shared helpers in
# tests/support, but not one another. Quoted includes that name no file of the
# tree (moc output, system headers) are not ours and are skipped.
#
# usage: tools/check-includes.sh [root]   (default: the repository of this script)
# Lists every include that breaks the rule and exits 1 when there is one.
set -euo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

# The layer of a path relative to root; empty for files outside the layers.
layer_of() {
  case "$1" in
    base/*) echo 0 ;;
    engine/text/*) echo 10 ;;
    engine/tiles/*) echo 11 ;;
    engine/words/*) echo 12 ;;
    engine/board/*) echo 13 ;;
    engine/equity/*) echo 14 ;;
    engine/play/*) echo 15 ;;
    engine/*) echo 16 ;;
    settings/*) echo 20 ;;
    ui/* | cli/*) echo 30 ;;
    quorvel.cpp) echo 40 ;;
    tests/support/*) echo 50 ;;
    tests/* | bench/* | fuzz/*) echo 60 ;;
    *) echo "" ;;
  esac
}

# The area a path belongs to: its top folder, tests/support and each room of
# the engine on their own.
area_of() {
  case "$1" in
    tests/support/*) echo tests/support ;;
    engine/*/*) echo "$(echo "$1" | cut -d/ -f1-2)" ;;
    */*) echo "${1%%/*}" ;;
    *) echo "$1" ;;
  esac
}

# Tracked sources where the tree is a repository, else every source file.
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1 &&
     [ "$(git rev-parse --show-toplevel)" = "$(pwd -P)" ]; then
    git ls-files -- '*.h' '*.cpp'
  else
    find . \( -name '.git' -o -name 'build*' \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print |
      sed 's|^\./||' | sort
  fi
}

# Removes "." and ".." from a relative path; fails when it climbs out of root.
normalise() {
  local IFS=/ part out=()
  for part in $1; do
    case "$part" in
      '' | .) ;;
      ..) [ "${#out[@]}" -gt 0 ] || return 1; unset 'out[${#out[@]}-1]' ;;
      *) out+=("$part") ;;
    esac
  done
  (IFS=/; echo "${out[*]}")
}

broken=0
while IFS= read -r file; do
  from_layer="$(layer_of "$file")"
  [ -n "$from_layer" ] || continue
  from_area="$(area_of "$file")"
  dir="$(dirname "$file")"
  lineno=0
  while IFS= read -r line; do
    lineno=$((lineno + 1))
    [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    name="${BASH_REMATCH[1]}"
    # As the compiler looks: beside the file, then from the root.
    target=""
    if [ -f "$dir/$name" ]; then
      target="$(normalise "$dir/$name")" || target=""
    elif [ -f "$name" ]; then
      target="$(normalise "$name")" || target=""
    fi
    [ -n "$target" ] || continue
    to_layer="$(layer_of "$target")"
    [ -n "$to_layer" ] || continue
    to_area="$(area_of "$target")"
    if [ "$to_area" = "$from_area" ]; then
      continue
    fi
    if [ "$to_layer" -lt "$from_layer" ] && [ "$to_layer" -ne 40 ]; then
      continue
    fi
    echo "$file:$lineno: includes $target, which is not below $from_area"
    broken=$((broken + 1))
  done <"$file"
done < <(list_sources)

if [ "$broken" -gt 0 ]; then
  echo "$broken include(s) break the layering"
  exit 1
fi
echo "includes point down the layers"
