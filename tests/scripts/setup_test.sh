#!/usr/bin/env bash
# scripts/setup installs what the calling command needs and no more.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
fail() { echo "FAIL: $*"; exit 1; }
# A here-string, not a pipe: grep -q stops reading at the first match, and
# under pipefail the writer's SIGPIPE would read as "not found".
has() { grep -qx "$1" <<<"$2"; }

run=$("$root/scripts/setup" --list run) || fail "setup --list run"
for p in libgtest-dev libgmock-dev libbenchmark-dev xdotool xvfb clang-14 python3-pil; do
  has "$p" "$run" && fail "running installs $p"
done
for p in cmake qt6-base-dev libstb-dev; do has "$p" "$run" || fail "running lacks $p"; done

tests=$("$root/scripts/setup" --list default)
has libgtest-dev "$tests" || fail "the tests lack GoogleTest"
has libbenchmark-dev "$tests" && fail "the tests install Google Benchmark"
has libbenchmark-dev "$("$root/scripts/setup" --list release)" || fail "the benchmarks lack Google Benchmark"
has clang-14 "$("$root/scripts/setup" --list fuzz)" || fail "the fuzzers lack clang-14"
monkey=$("$root/scripts/setup" --list asan monkey)
for p in openbox python3-xlib libgtest-dev; do has "$p" "$monkey" || fail "the monkey lacks $p"; done
"$root/scripts/setup" --list nonsense >/dev/null 2>&1 && fail "an unknown need was accepted"
echo "ok"
