#!/bin/sh
# Runs a command under run_under_wm.sh on a session bus of its own, where the
# accessibility bus starts on demand as on a desktop. Exit 77 (skipped), with
# the reason, when a part is not installed.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "SKIP: dbus-run-session is not installed (Debian package dbus-daemon)"
  exit 77
fi
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIP: the accessibility bus is not installed (Debian package at-spi2-core)"
  exit 77
fi
if ! /usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1; then
  echo "SKIP: the listener needs pyatspi (Debian package python3-pyatspi)"
  exit 77
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec dbus-run-session -- sh "$here/run_under_wm.sh" "$@"
