#!/bin/sh
# Takes the install step of scripts/run.sh as it stands and checks, by the
# packages it names and by what apt-get would install for them on a bare
# machine, that it brings no package of the test or benchmark lists.
# Usage: run_deps.sh SOURCE_DIR. Exits 77 (skipped) without apt-get or its
# package lists.
set -eu
source_dir=$1
deps=$source_dir/scripts/install-deps.sh

command -v apt-get >/dev/null 2>&1 || { echo "SKIP: apt-get not found"; exit 77; }
# apt-get's simulation resolves from the package lists that apt-get update fetches.
lists=/var/lib/apt/lists/
eval "$(apt-config shell lists Dir::State::lists/d)"
set -- "$lists"*_Packages*
if [ ! -e "$1" ]; then
    echo "SKIP: no package lists in $lists (apt-get update fetches them)"
    exit 77
fi

step=$(grep -E '^[.]/scripts/install-deps[.]sh( |$)' "$source_dir/scripts/run.sh" || true)
if [ "$(printf '%s\n' "$step" | grep -c .)" -ne 1 ]; then
    echo "FAIL: scripts/run.sh has no single install step, found: '$step'"
    exit 1
fi
purposes=${step#./scripts/install-deps.sh}
echo "run.sh installs for:$purposes"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2086
sh "$deps" --list $purposes >"$work/named"
# shellcheck disable=SC2086
sh "$deps" --dry-run $purposes | sort -u >"$work/installed"
sh "$deps" --list test bench >"$work/test-only"
# The Vulkan headers that Qt's development package depends on bring python3,
# so the run command has it as well.
grep -vx python3 "$work/test-only" >"$work/test-only-heavy"
echo "named: $(wc -l <"$work/named"), installed on a bare machine: $(wc -l <"$work/installed")"

status=0
# The simulation must cover what the step names, or it proves nothing.
missing=$(comm -23 "$work/named" "$work/installed")
if [ -n "$missing" ]; then
    echo "FAIL: apt-get's simulation lacks named packages: $(echo "$missing" | tr '\n' ' ')"
    status=1
fi
both=$(comm -12 "$work/named" "$work/test-only")
if [ -n "$both" ]; then
    echo "FAIL: the run command names test or benchmark packages: $(echo "$both" | tr '\n' ' ')"
    status=1
fi
pulled=$(comm -12 "$work/installed" "$work/test-only-heavy")
if [ -n "$pulled" ]; then
    echo "FAIL: the run command installs test or benchmark packages: $(echo "$pulled" | tr '\n' ' ')"
    status=1
fi
exit $status
