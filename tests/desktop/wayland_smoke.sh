#!/bin/sh
# Starts the program on a headless weston compositor and checks that its
# window comes up there: a toplevel with the program's title, configured and
# given a buffer, maximized at the compositor's size. The window's app_id must name the desktop entry, by its file
# name or by its StartupWMClass, which is what shells match it against.
# Usage: wayland_smoke.sh PROGRAM DESKTOP_FILE. Exits 77 (skipped) without
# weston or without Qt's wayland platform plugin.
set -eu
program=$1
desktop=$2

for tool in weston timeout; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not found"; exit 77; }
done

desktop_id=$(basename "$desktop" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")

work=$(mktemp -d)
chmod 700 "$work"
weston_pid=""
app_pid=""
cleanup() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work"
socket=lumigram-test
log="$work/weston.log"
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
    --idle-time=0 --logger-scopes=log,proto --log="$log" </dev/null >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$work/$socket" ] && break
    sleep 0.1
done
if [ ! -S "$work/$socket" ]; then
    echo "SKIP: weston did not start"
    cat "$log" 2>/dev/null || true
    exit 77
fi

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$program" >"$work/program.log" 2>&1 &
app_pid=$!

# The window is up once the client has acknowledged a configure and attached
# a buffer after that.
mapped() {
    awk '/xdg_surface@[0-9]+\.ack_configure/ { acked = 1 }
         acked && /wl_surface@[0-9]+\.attach\(wl_buffer/ { found = 1 }
         END { exit !found }' "$log"
}
for _ in $(seq 300); do
    mapped && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done

if ! kill -0 "$app_pid" 2>/dev/null; then
    if grep -q 'Could not find the Qt platform plugin "wayland"' "$work/program.log"; then
        echo "SKIP: Qt's wayland platform plugin is not installed"
        exit 77
    fi
    echo "FAIL: the program ended on wayland"
    cat "$work/program.log"
    exit 1
fi
if ! mapped; then
    echo "FAIL: no window was mapped"
    cat "$work/program.log"
    exit 1
fi
if ! grep -q 'xdg_toplevel@[0-9]*\.set_title("Lumigram V3\.1 ' "$log"; then
    echo "FAIL: no toplevel with the program's title"
    exit 1
fi
# A Wayland client cannot place itself, but it starts maximized as anywhere
# else, and the compositor's maximized size is the one it then draws at.
if ! grep -q 'xdg_toplevel@[0-9]*\.set_maximized()' "$log"; then
    echo "FAIL: the window does not ask to start maximized"
    exit 1
fi
size=$(sed -n 's/.*xdg_toplevel@[0-9]*\.configure(\([1-9][0-9]*\), \([1-9][0-9]*\), .*/\1 \2/p' "$log" | tail -n 1)
if [ -z "$size" ] || ! grep -q "xdg_surface@[0-9]*\.set_window_geometry(0, 0, ${size% *}, ${size#* })" "$log"; then
    echo "FAIL: the window does not take the compositor's size ${size:-(none given)}"
    exit 1
fi

app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$log" | tail -n 1)
echo "app_id=$app_id; desktop entry $desktop_id, StartupWMClass=$wm_class"
if [ "$app_id" != "$desktop_id" ] && [ "$app_id" != "$wm_class" ]; then
    echo "FAIL: app_id '$app_id' names no desktop entry"
    exit 1
fi
