#!/usr/bin/env bash
# Configures and builds both add-ons, the unit tests and the benchmarks into build/.
# The build is configured again when BUILD_TYPE differs from the configured one.
set -euo pipefail
cd "$(dirname "$0")/.."
build_type=${BUILD_TYPE:-Release}
configured_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' build/CMakeCache.txt 2>/dev/null || true)
if [ ! -f build/build.ninja ] || [ "$configured_type" != "$build_type" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
fi
cmake --build build -j"$(nproc)"
