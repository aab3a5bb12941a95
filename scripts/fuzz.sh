#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
CXX=clang++ cmake -S . -B build-fuzz -DMEWLARK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz -j"$(nproc)" > /dev/null
# PNG seeds are made here rather than kept as binaries in the repository.
mkdir -p build-fuzz/corpus/PngFuzzer
convert -size 8x6 xc:'rgba(200,120,60,1)' -fill none -draw 'point 1,1' build-fuzz/corpus/PngFuzzer/seed-rgba.png
convert -size 5x4 xc:gray50 -depth 8 build-fuzz/corpus/PngFuzzer/seed-grey.png
convert -size 7x5 xc:'rgba(10,200,60,0.5)' -depth 16 build-fuzz/corpus/PngFuzzer/seed-rgba16.png
convert -size 9x3 xc:red -fill blue -draw 'point 2,1' -type Palette \
    build-fuzz/corpus/PngFuzzer/seed-palette.png
convert -size 6x6 xc:'rgba(0,0,255,0.7)' -interlace PNG build-fuzz/corpus/PngFuzzer/seed-interlaced.png
# A text chunk before the image data that claims a gigabyte the file does not hold.
{ head -c 33 build-fuzz/corpus/PngFuzzer/seed-grey.png; printf '\x40\x00\x00\x00tEXtdate'; } \
    >build-fuzz/corpus/PngFuzzer/seed-claims-a-gigabyte.png
# An archive seed: a pack folder of two small files, zipped.
mkdir -p build-fuzz/corpus/PackArchiveFuzzer build-fuzz/seed-pack/pip
echo '{"name": "Pip"}' >build-fuzz/seed-pack/pip/pet.json
cp build-fuzz/corpus/PngFuzzer/seed-rgba.png build-fuzz/seed-pack/pip/idle.png
(cd build-fuzz/seed-pack && rm -f ../corpus/PackArchiveFuzzer/seed.zip &&
    zip -qr ../corpus/PackArchiveFuzzer/seed.zip pip)
for target in build-fuzz/fuzz/*Fuzzer; do
    corpus="build-fuzz/corpus/$(basename "$target")"
    mkdir -p "$corpus"
    seeds="fuzz/seeds/$(basename "$target")"
    [[ -d "$seeds" ]] || seeds=""
    echo "fuzzing $(basename "$target") for ${seconds}s"
    # No input of at most 64 KiB needs anywhere near this much at once.
    "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -malloc_limit_mb=256 \
        "$corpus" $seeds 2>&1 | tail -n 1
done
