#!/bin/sh
# Brings translations/quorvel_*.ts up to date with the windows' code: every
# tr() text in ui/ and quorvel.cpp is added (unfinished until translated) and
# texts no longer in the code are dropped. Run it after adding or changing a
# text, then translate the unfinished entries (Qt Linguist, or any editor).
# Usage: tools/update-translations.sh [--root DIR] [TS-FILE...]
# (default: this tree, every language). LUPDATE names another lupdate.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = --root ]; then
  root="$2"
  shift 2
fi
lupdate="${LUPDATE:-$(command -v lupdate 2>/dev/null || echo /usr/lib/qt6/bin/lupdate)}"
cd "$root"
[ "$#" -gt 0 ] || set -- translations/quorvel_*.ts
# No source locations (they would change with every edit of the code); -I .
# lets lupdate follow the includes to the classes, whose names are the
# translation contexts.
obsolete=-no-obsolete
[ "${QV_KEEP_OBSOLETE:-}" = 1 ] && obsolete=
exec "$lupdate" -silent -locations none $obsolete -I . ui quorvel.cpp -ts "$@"
