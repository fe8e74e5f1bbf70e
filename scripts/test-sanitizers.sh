#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitizers/ and runs the whole test suite there: the C++ unit tests,
# then the JS boundary tests against the instrumented add-ons (node itself is
# not instrumented, so the sanitizer runtime is preloaded into it). Any report
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=build-sanitizers
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build "$build" -j"${JOBS:-$(nproc)}"
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"${JOBS:-$(nproc)}"
# Node's own allocations are not ours to judge: no leak check inside node.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 \
  LD_PRELOAD="$(g++ -print-file-name=libasan.so):$(g++ -print-file-name=libubsan.so)" \
  ADDON_DIR="$PWD/$build" node --test tests/js/
