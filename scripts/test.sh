#!/usr/bin/env bash
# Sets up, builds, then runs the C++ unit tests and the JS boundary tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
node --test tests/js/
