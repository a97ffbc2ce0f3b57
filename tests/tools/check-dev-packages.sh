#!/bin/sh
# What each command of tools/dev.sh installs: run only what building and
# running need, test, tsan, package and fuzz-long their own tool chains on
# top.
set -u
dev="$1"
failed=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for command in run test tsan package fuzz-long; do
  QV_LIST_PACKAGES=1 bash "$dev" "$command" | sort >"$scratch/$command"
done
list() { cat "$scratch/$1"; }
# command  package  wanted (yes/no)
while read -r command package wanted; do
  if list "$command" | grep -qx "$package"; then has=yes; else has=no; fi
  if [ "$has" != "$wanted" ]; then
    echo "tools/dev.sh $command: $package installed: $has, wanted: $wanted" >&2
    failed=1
  fi
done <<'TABLE'
run qt6-base-dev yes
run libicu-dev yes
run cmake yes
run g++ yes
run fonts-liberation2 yes
run libxcb1-dev yes
run qt6-l10n-tools yes
run qt6-translations-l10n yes
run clang-14 no
run libclang-rt-14-dev no
run libgtest-dev no
run libgmock-dev no
run libbenchmark-dev no
run appstream no
run desktop-file-utils no
run openbox no
run python3-pyatspi no
run wspanish no
run dpkg-dev no
test qt6-base-dev yes
test clang-14 yes
test libclang-rt-14-dev yes
test libgtest-dev yes
test libgmock-dev yes
test libbenchmark-dev yes
test appstream yes
test desktop-file-utils yes
test openbox yes
test x11-utils yes
test dbus-daemon yes
test python3-pyatspi yes
test wspanish yes
tsan qt6-base-dev yes
tsan libgtest-dev yes
tsan wspanish yes
tsan clang-14 no
tsan openbox no
tsan dpkg-dev no
package qt6-base-dev yes
package dpkg-dev yes
package file yes
package clang-14 no
package libgtest-dev no
fuzz-long qt6-base-dev yes
fuzz-long clang-14 yes
fuzz-long libclang-rt-14-dev yes
fuzz-long libgtest-dev no
fuzz-long dpkg-dev no
fuzz-long openbox no
TABLE
# Every list but run's holds run's.
for command in test tsan package fuzz-long; do
  for p in $(list run); do
    if ! list "$command" | grep -qx "$p"; then
      echo "tools/dev.sh $command does not install $p, which run installs" >&2
      failed=1
    fi
  done
done
# test runs the tsan step too.
for p in $(list tsan); do
  if ! list test | grep -qx "$p"; then
    echo "tools/dev.sh test does not install $p, which tsan installs" >&2
    failed=1
  fi
done
exit "$failed"
