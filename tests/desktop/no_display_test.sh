#!/usr/bin/env bash
# Without a screen to show the window on the program says why in a line of
# its own and ends with status 3 (scripts/run then renders the tour): DISPLAY
# naming no X server, DISPLAY not set, and QT_QPA_PLATFORM naming no window
# system. It once aborted with Qt's advice to reinstall it.
#   no_display_test.sh path/to/partivo
set -uo pipefail
fail=0
# expect NAME PATTERN ENV... : the program run under ENV says PATTERN, status 3.
expect() {
  local name=$1 pattern=$2; shift 2
  local err status
  err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 3 ] || ! grep -qF -- "$pattern" <<<"$err" || grep -qi 'reinstall' <<<"$err" \
     || grep -q $'\e' <<<"$err"; then
    echo "FAIL $name: status $status: $err"
    fail=1
  fi
}
program=$1
# A display no server holds: scripts/wm-session takes numbers below 10000, and
# one that another test's server had taken would show the window and never end.
number=$((10000 + RANDOM))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
expect no_server "no X server answers on the display \":$number\"" DISPLAY=":$number"
expect unset "DISPLAY is not set" -u DISPLAY
# The name comes from the environment: shown, never acted on by the terminal.
expect no_platform 'no window system "bogus\x1B[1m" (QT_QPA_PLATFORM)' QT_QPA_PLATFORM=$'bogus\e[1m'
[ "$fail" -eq 0 ] && echo ok
exit "$fail"
