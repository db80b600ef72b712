#!/bin/sh
# Installs what is missing, builds the browser version (static files in
# build/web/site) and serves it on this machine only; prints the address.
# PORT picks another port than 8018.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc 2>/dev/null || echo 2)"
port=${PORT:-8018}
echo "Lumigram in the browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
