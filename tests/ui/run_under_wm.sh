#!/bin/sh
# Runs a command on a virtual X display of its own, under the openbox window
# manager, which draws frames and title bars as a desktop does.
# Exit 77 (skipped) when Xvfb, openbox or xprop is not installed. QV_WM_SCREEN
# sets the screen's size (1024x768 when unset).
set -u
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian packages xvfb, openbox, x11-utils)"
    exit 77
  fi
done

scratch="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Waits up to 30 s for a check to pass while process PID lives; false, with
# NAME's log, when it does not. Usage: wait_for NAME PID LOG CHECK...
wait_for() {
  name=$1 pid=$2 log=$3
  shift 3
  i=0
  until "$@"; do
    i=$((i + 1))
    if [ "$i" -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "$name did not start:" >&2
      cat "$log" >&2
      return 1
    fi
    sleep 0.1
  done
}
display_known() { [ -s "$scratch/display" ]; }
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts Xvfb (which picks a free display number and writes it to the
# descriptor) and openbox on it; false when either does not come up. Two
# servers starting at once can race for a number and one loses its display,
# and a loaded machine can take seconds: so a few tries.
start() {
  : >"$scratch/display"
  Xvfb -displayfd 3 -screen 0 "${QV_WM_SCREEN:-1024x768}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  wait_for Xvfb "$xvfb_pid" "$scratch/xvfb.log" display_known || return 1
  DISPLAY=":$(head -n 1 "$scratch/display")"
  export DISPLAY

  # A private configuration folder: the user's openbox settings do not count.
  HOME="$scratch" XDG_CONFIG_HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for openbox "$wm_pid" "$scratch/openbox.log" wm_running
}

tries=0
until start; do
  tries=$((tries + 1))
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  wm_pid=""
  xvfb_pid=""
  [ "$tries" -ge 3 ] && exit 1
  sleep 1
done

QT_QPA_PLATFORM=xcb timeout 300 "$@"
