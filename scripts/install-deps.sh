#!/bin/sh
# Installs the Debian packages the build, the tests and the benchmarks need,
# and only those that are missing.
set -eu

PACKAGES="cmake ninja-build g++ pkg-config
qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
libgtest-dev libgmock-dev libbenchmark-dev
fonts-comic-neue fonts-liberation2 fonts-dejavu-core
xvfb xauth openbox xdotool x11-utils wmctrl imagemagick python3
librsvg2-bin desktop-file-utils appstream dpkg-dev lintian weston qt6-wayland
clang libclang-rt-14-dev"

if [ "${1:-}" = "--list" ]; then
    echo $PACKAGES
    exit 0
fi

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "This is not a Debian system. Install the equivalents of these Debian 12 packages:" >&2
    echo "  $PACKAGES" | tr '\n' ' ' >&2
    echo >&2
    echo "(CMake 3.25 or later, a C++20 compiler, Qt 6 Widgets/Gui/Svg/Test, GoogleTest, Google Benchmark)" >&2
    exit 1
fi

missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing="$missing $p"
done

if [ -z "$missing" ]; then
    exit 0
fi

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "Need root (or sudo) to install:$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
