#!/usr/bin/env bash
# Configures and builds into build/ (incremental).
#   build.sh         everything: the program, the tests and the benchmarks
#   build.sh --app   only what running the program needs, quietly
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" == "--app" ]]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEWLARK_TESTS=OFF > /dev/null
    [[ -x build/src/qt/mewlark ]] || echo "Building Mewlark (the first build takes a few minutes)..."
    cmake --build build -j"$(nproc)" --target mewlark pet_packs > build/build.log 2>&1 ||
        { tail -n 40 build/build.log; echo "build failed; the whole log is in build/build.log"; exit 1; }
else
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEWLARK_TESTS=ON > /dev/null
    cmake --build build -j"$(nproc)"
fi
