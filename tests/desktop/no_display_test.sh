#!/usr/bin/env bash
# With DISPLAY naming no X server the program says so and ends with status 3
# (scripts/run then renders the tour); it once aborted with Qt's advice to
# reinstall it.
#   no_display_test.sh path/to/partivo
set -uo pipefail
err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9871 "$1" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 3 ] || { echo "FAIL: status $status: $err"; exit 1; }
grep -q 'no X server answers on the display ":9871"' <<<"$err" || { echo "FAIL: $err"; exit 1; }
grep -qi 'reinstall' <<<"$err" && { echo "FAIL: $err"; exit 1; }
echo ok
