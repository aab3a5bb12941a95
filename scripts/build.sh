#!/usr/bin/env bash
# Configures and builds (incremental) into build/.
#   build.sh         everything: the program, the tests and the benchmarks
#   build.sh --app   only what running and installing the program needs, showing its progress
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
tests=ON
[[ "${1:-}" == "--app" ]] && tests=OFF

# Configured once: the build reconfigures by itself when a CMakeLists.txt changes, and a folder
# configured with the tests serves --app as it is.
if [[ ! -f "$build/CMakeCache.txt" ]] ||
    { [[ $tests == ON ]] && ! grep -q '^MEWLARK_TESTS:BOOL=ON$' "$build/CMakeCache.txt"; }; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEWLARK_TESTS=$tests >/dev/null
fi

if [[ $tests == ON ]]; then
    cmake --build "$build" -j"$(nproc)"
    exit
fi
# Nothing in the sources newer than the last app build: even make's own look costs seconds.
stamp="$build/app-built.stamp"
[[ -f $stamp && -x "$build/src/qt/mewlark" &&
    -z $(find CMakeLists.txt src resources tools -newer "$stamp" -print -quit) ]] && exit 0
[[ -x "$build/src/qt/mewlark" ]] || echo "Building Mewlark (the first build takes a few minutes)..."
# The steps that do work, as they start; the whole output goes to the log.
cmake --build "$build" -j"$(nproc)" --target mewlark pet_packs paw_icons man_page desktop_side 2>&1 |
    tee "$build/build.log" |
    { grep --line-buffered -E '^\[ *[0-9]+%\] (Building|Linking|Drawing|Generating|Automatic)' || true; } ||
    { tail -n 40 "$build/build.log"; echo "build failed; the whole log is in $build/build.log"; exit 1; }
touch "$stamp"
