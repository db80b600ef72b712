#!/bin/sh
# Debian's xscreensaver runs the hack when activated: a user configuration
# that selects it, `xscreensaver-command -activate`, screenshots that show the
# design growing in its colours, and `-deactivate` ending the hack. The
# screensaver runs no hack for root, so as root the test runs it as nobody.
# Usage: xscreensaver_activates.sh HACK. Exits 77 (skipped) without the tools.
set -eu
hack=$1

for tool in Xvfb xscreensaver xscreensaver-command import compare timeout; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not found"; exit 77; }
done
as_user() { "$@"; }
user=$(id -un)
if [ "$(id -u)" = 0 ]; then
    command -v runuser >/dev/null 2>&1 || { echo "SKIP: runuser not found"; exit 77; }
    user=nobody
    as_user() { runuser -u nobody -- "$@"; }
fi

work=$(mktemp -d)
xvfb_pid=""
saver_pid=""
cleanup() {
    [ -z "$saver_pid" ] || kill "$saver_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
# A copy the other user can run, wherever the build tree is.
cp "$hack" "$work/lumigram-saver"
chmod 755 "$work/lumigram-saver"
mkdir "$work/home"
[ "$user" = "$(id -un)" ] || chown nobody "$work/home"

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -ac 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "SKIP: Xvfb did not start"; exit 77; }
display=:$(cat "$work/display")

# One hack, a yellow page and a long pause: the design builds once and stays.
cat >"$work/home/.xscreensaver" <<CONFIG
mode: one
selected: 0
timeout: 1:00:00
lock: False
splash: False
fade: False
unfade: False
programs: "Lumigram" $work/lumigram-saver -root -designs 3 -colors 5 -pause 600 \n
CONFIG
[ "$user" = "$(id -un)" ] || chown nobody "$work/home/.xscreensaver"

run_env() { as_user env -i HOME="$work/home" DISPLAY="$display" PATH=/usr/bin:/bin "$@"; }
run_env xscreensaver -no-splash >"$work/xscreensaver.log" 2>&1 &
saver_pid=$!

# The daemon answers once it runs.
for _ in $(seq 100); do
    run_env xscreensaver-command -time >/dev/null 2>&1 && break
    sleep 0.1
done
run_env xscreensaver-command -activate >/dev/null

# The hack's window shows the design in its colours: the page yellow or,
# reversed, blue, with rings of the other, changing from shot to shot.
shots=0
changed=0
for i in $(seq 200); do
    import -display "$display" -window root "$work/shot$i.png"
    if [ "$i" -gt 1 ] && [ "$(compare -metric AE "$work/shot$i.png" "$work/shot$((i - 1)).png" null: 2>&1 || true)" != 0 ]; then
        yellow=$(convert "$work/shot$i.png" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' -format '%[fx:mean*w*h]' info:)
        [ "${yellow%.*}" -gt 0 ] && changed=$((changed + 1))
    fi
    shots=$i
    [ "$changed" -ge 3 ] && break
    sleep 0.1
done
echo "$changed changes in $shots screenshots"
if [ "$changed" -lt 3 ]; then
    echo "FAIL: the screensaver did not show the design changing"
    cat "$work/xscreensaver.log"
    exit 1
fi
hack_pid=$(pgrep -u "$user" -f "^$work/lumigram-saver" | head -n 1 || true)
[ -n "$hack_pid" ] || { echo "FAIL: no hack process"; exit 1; }

run_env xscreensaver-command -deactivate >/dev/null
for i in $(seq 100); do
    state=$(ps -o stat= -p "$hack_pid" 2>/dev/null || true)
    case "$state" in "" | Z*) echo "the hack ended within $((i / 10)).$((i % 10)) s of -deactivate"; exit 0 ;; esac
    sleep 0.1
done
echo "FAIL: the hack still runs 10 s after -deactivate"
exit 1
