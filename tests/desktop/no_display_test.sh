#!/usr/bin/env bash
# With DISPLAY naming no X server the program says so and ends with status 3
# (scripts/run then renders the tour); it once aborted with Qt's advice to
# reinstall it.
#   no_display_test.sh path/to/partivo
set -uo pipefail
# A display no server holds: scripts/wm-session takes numbers below 10000, and
# one that another test's server had taken would show the window and never end.
number=$((10000 + RANDOM))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$number" "$1" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 3 ] || { echo "FAIL: status $status: $err"; exit 1; }
grep -q "no X server answers on the display \":$number\"" <<<"$err" || { echo "FAIL: $err"; exit 1; }
grep -qi 'reinstall' <<<"$err" && { echo "FAIL: $err"; exit 1; }
echo ok
