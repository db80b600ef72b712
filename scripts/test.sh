#!/bin/sh
# Installs what is missing, builds the plain and the sanitizer build, runs
# every test in both, then the format and static checks; exits non-zero when
# any test or check fails.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh run package test bench lint
jobs=$(nproc 2>/dev/null || echo 2)
status=0
for preset in default asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs" || status=1
done
# The canvas under libFuzzer for 20 s (build/fuzz/fuzz/canvas_fuzz runs it longer).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz || status=1
LINT_JOBS=$jobs LINT_SKIP_INSTALL=1 ./scripts/lint.sh || status=1
exit $status
