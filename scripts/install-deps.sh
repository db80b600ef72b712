#!/bin/sh
# Installs the Debian packages that the given purposes need, and only those
# that are missing.
#
#   scripts/install-deps.sh [--list | --dry-run] PURPOSE...
#
#   run      build the program and start it (./scripts/run.sh)
#   package  install it with its desktop files and build its Debian package
#   test     the tests, the sanitizers, the fuzzer and the desktop checks
#   bench    the benchmarks and their comparison
#   lint     the format check and clang-tidy over every target (with test and bench)
#   web      build the browser version and serve it (./scripts/web.sh)
#
# Each purpose names only what it adds, so ./scripts/test.sh asks for
# "run package test bench lint". --list prints the packages, one a line; --dry-run prints
# what apt-get would install for them on a machine that has none of them yet.
set -eu

# The compiler, CMake with Ninja, Qt 6 Widgets and Svg with the OpenGL
# headers Qt's CMake files look for, xcb for the window's real size on X11,
# and the fonts the form asks for by name.
RUN_PACKAGES="
cmake ninja-build g++ pkg-config
qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev
fonts-comic-neue fonts-liberation2
"

# Icons rendered at build time, dpkg-shlibdeps for CPack, and lintian.
PACKAGE_PACKAGES="
librsvg2-bin
dpkg-dev
lintian
"

# One group a line; add a package to the group whose tests need it.
TEST_PACKAGES="
libgtest-dev libgmock-dev
python3
xvfb xauth x11-utils x11-xserver-utils xdotool wmctrl imagemagick
openbox fluxbox icewm
dbus at-spi2-core python3-pyatspi
desktop-file-utils appstream weston qt6-wayland
clang libclang-rt-14-dev
emscripten nodejs chromium
"

# The end-to-end benchmark runs the program under Xvfb with openbox and reads
# the window's X damage through python3-xlib.
BENCH_PACKAGES="
libbenchmark-dev
python3
xvfb xauth x11-utils xdotool openbox python3-xlib
"

# The lint build compiles with clang so that clang-tidy reads the same flags.
LINT_PACKAGES="
clang
clang-format clang-tidy
"

# Debian's emscripten runs on Node.js; the page is served by Python's server.
WEB_PACKAGES="
emscripten nodejs
python3
"

usage() {
    echo "usage: $0 [--list | --dry-run] PURPOSE...   (PURPOSE: run package test bench lint web)" >&2
    exit 2
}

mode=install
case "${1:-}" in
    --list) mode=list; shift ;;
    --dry-run) mode=dry-run; shift ;;
esac
[ $# -gt 0 ] || usage

packages=""
for purpose in "$@"; do
    case $purpose in
        run) packages="$packages $RUN_PACKAGES" ;;
        package) packages="$packages $PACKAGE_PACKAGES" ;;
        test) packages="$packages $TEST_PACKAGES" ;;
        bench) packages="$packages $BENCH_PACKAGES" ;;
        lint) packages="$packages $LINT_PACKAGES" ;;
        web) packages="$packages $WEB_PACKAGES" ;;
        *) echo "unknown purpose: $purpose" >&2; usage ;;
    esac
done
# shellcheck disable=SC2086
packages=$(printf '%s\n' $packages | sort -u)

if [ "$mode" = list ]; then
    printf '%s\n' "$packages"
    exit 0
fi

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "This is not a Debian system. Install the equivalents of these Debian 12 packages:" >&2
    echo "  $packages" | tr '\n' ' ' >&2
    echo >&2
    exit 1
fi

if [ "$mode" = dry-run ]; then
    # An empty dpkg status makes apt-get resolve as on a bare machine.
    status=$(mktemp)
    trap 'rm -f "$status"' EXIT
    # shellcheck disable=SC2086
    plan=$(apt-get -s -q -o Dir::State::status="$status" -o Debug::NoLocking=1 \
        install --no-install-recommends $packages)
    printf '%s\n' "$plan" | awk '$1 == "Inst" { print $2 }'
    exit 0
fi

missing=""
for p in $packages; do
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
# sudo resets the environment, so the frontend goes through env(1).
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
