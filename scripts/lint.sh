#!/bin/sh
# Formatting and static checks: clang-format over every tracked C++ file, then
# clang-tidy with the checks of .clang-tidy, warnings as errors, over every
# tracked source of the lint preset's build (which builds the browser front
# end's logic natively, on the headless page) and, by the lint-web preset's,
# the one file only emscripten compiles, in parallel. Exits non-zero on any
# finding. LINT_JOBS sets the parallelism (all cores by default);
# LINT_SKIP_INSTALL=1 skips the package check (the test command has made it).
set -eu
cd "$(dirname "$0")/.."
if [ -z "${LINT_SKIP_INSTALL:-}" ]; then
    ./scripts/install-deps.sh run test bench lint
fi
jobs=${LINT_JOBS:-$(nproc 2>/dev/null || echo 2)}
status=0

echo "lint: clang-format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror || status=1

echo "lint: clang-tidy"
cmake --preset lint >/dev/null
# Only the generated headers the sources include are built: moc, uic and rcc's,
# and the browser's component table for the form on the headless page.
generated=$(ninja -C build/lint -t targets all | sed -n 's/^\([A-Za-z0-9_]*_autogen\): .*/\1/p' | sort -u)
# shellcheck disable=SC2086
cmake --build --preset lint -j "$jobs" --target $generated ComboUnit/ui/ui_ComboUnit.h >/dev/null
# Tracked sources that the lint build compiles; the fuzzers need libFuzzer, so
# they stay out, and so does the browser's boundary to the page, Dom.cpp. Four
# files a clang-tidy process, $jobs processes at once.
git ls-files -z '*.cpp' ':!:fuzz/*' ':!:platform/web/Dom.cpp' |
    xargs -0 -n 4 -P "$jobs" clang-tidy -p build/lint --quiet --warnings-as-errors='*' ||
    status=1

# Dom.cpp is EM_JS through and through, so it is checked by the web build's
# compile commands. em++ adds its target, sysroot and defines on its own, so
# clang-tidy is given them.
cmake --preset lint-web >/dev/null
em_flags=$(em++ --cflags)
web_flags=""
for flag in $em_flags; do
    web_flags="$web_flags --extra-arg=$flag"
done
# shellcheck disable=SC2086
clang-tidy -p build/lint-web --quiet --warnings-as-errors='*' $web_flags platform/web/Dom.cpp ||
    status=1

exit $status
