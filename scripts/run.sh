#!/bin/sh
# Installs what is missing, builds the program and starts it.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh run
cmake --preset release >/dev/null
# The whole release build, so that `cmake --install build/release` finds
# everything it installs (the screensaver hack, the manual page) right after.
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)"
exec ./build/release/app/lumigram
