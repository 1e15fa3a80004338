#!/usr/bin/env bash
# scripts/tour: every chapter, a count that matches the files, and the
# renderer's own words when a picture cannot be made.
#   tour_test.sh path/to/partivo-render
set -uo pipefail
render="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

PARTIVO_RENDER="$render" "$root/scripts/tour" "$tmp/tour" >"$tmp/out" 2>"$tmp/err" || fail "tour failed: $(cat "$tmp/err")"
files=$(find "$tmp/tour" -name '*.png' | wc -l)
said=$(sed -n 's/^\([0-9]*\) pictures written\.$/\1/p' "$tmp/out")
[ "$said" = "$files" ] || fail "says $said pictures, wrote $files"
for chapter in 1 2 3 4 5 6 7 8 9; do
  ls "$tmp/tour"/chapter"$chapter"-*.png >/dev/null 2>&1 || fail "no picture of chapter $chapter"
done
[ -f "$tmp/tour/chapter5-pressure-manometer.png" ] || fail "no manometer beside chapter 5"

# A renderer that fails on chapter 5: its message is shown and the tour fails.
cat >"$tmp/broken-render" <<SH
#!/usr/bin/env bash
for a in "\$@"; do [ "\$a" = 5 ] && { echo "partivo-render: --png: cannot write x: disk full" >&2; exit 2; }; done
exec "$render" "\$@"
SH
chmod +x "$tmp/broken-render"
if PARTIVO_RENDER="$tmp/broken-render" "$root/scripts/tour" "$tmp/broken" >"$tmp/out" 2>"$tmp/err"; then
  fail "a failed chapter went unnoticed"
fi
grep -q "chapter5-pressure: partivo-render: --png: cannot write x: disk full" "$tmp/err" ||
  fail "the renderer's message is missing: $(cat "$tmp/err")"
grep -q "1 chapters failed" "$tmp/err" || fail "no count of failures: $(cat "$tmp/err")"
echo "ok"
