#!/bin/sh
# Builds the Debian package of this build with CPack and checks it: lintian
# finds no error, and the dependencies are Debian's package names for the Qt
# libraries and the fonts the program asks for by name.
# Usage: deb_lintian.sh CPACK CPACK_CONFIG OUTPUT_DIR. Exits 77 (skipped)
# without dpkg-deb or lintian.
set -eu
cpack=$1
config=$2
out=$3

for tool in dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool not found"; exit 77; }
done

rm -rf "$out"
"$cpack" -G DEB --config "$config" -B "$out" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
deb=$(ls "$out"/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
status=0
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libc6 libstdc++6 \
    fonts-comic-neue fonts-liberation2; do
    if ! echo ", $depends," | grep -q ", ${package}[ ,]"; then
        echo "FAIL: Depends lacks $package"
        status=1
    fi
done

# The screensaver hack, its settings where Debian's xscreensaver looks, and its manual page.
for path in ./usr/libexec/xscreensaver/lumigram-saver ./usr/share/xscreensaver/config/lumigram-saver.xml \
    ./usr/share/man/man6/lumigram-saver.6.gz; do
    if ! dpkg-deb -c "$deb" | grep -q " $path\$"; then
        echo "FAIL: the package lacks $path"
        status=1
    fi
done

# lintian exits non-zero on errors; warnings are printed and accepted.
lintian --fail-on error --info "$deb" >"$out/lintian.txt" 2>&1 || status=1
grep -v 'running with root privileges' "$out/lintian.txt" || true
exit $status
