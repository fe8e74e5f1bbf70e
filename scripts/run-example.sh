#!/usr/bin/env bash
# Sets up, builds, then analyses the bundled sample manuscript with both add-ons.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
node examples/analyse-sample.js "$@"
