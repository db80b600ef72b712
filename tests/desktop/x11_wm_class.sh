#!/bin/sh
# Starts the program under Xvfb and checks that its window's WM_CLASS is the
# one the desktop entry's StartupWMClass names: docks and task bars match the
# two to group the window with its launcher.
# Usage: x11_wm_class.sh PROGRAM DESKTOP_FILE. Exits 77 (skipped) without Xvfb.
set -eu
program=$1
desktop=$2

for tool in Xvfb xprop xdotool timeout; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not found"; exit 77; }
done

expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
if [ -z "$expected" ]; then
    echo "FAIL: $desktop has no StartupWMClass"
    exit 1
fi

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "SKIP: Xvfb did not start"
    cat "$work/xvfb.log"
    exit 77
fi
DISPLAY=:$(cat "$work/display")
export DISPLAY

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lumigram ' | head -n 1) || true
if [ -z "$window" ]; then
    echo "FAIL: no window of the program appeared"
    cat "$work/program.log"
    exit 1
fi

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS)
class=$(echo "$wm_class" | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
echo "$wm_class; StartupWMClass=$expected"
if [ "$class" != "$expected" ]; then
    echo "FAIL: window class '$class' differs from StartupWMClass '$expected'"
    exit 1
fi
