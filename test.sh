#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything and runs every test, then the fuzz
# targets for a short fixed time (FUZZ_SEKUNDY, 20 by default; 0 skips them).
set -euo pipefail
cd "$(dirname "$0")"

source tools/pakiety.sh

BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j "$(nproc)"
ctest --test-dir "$BUILD" -j "$(nproc)" --output-on-failure "$@"
if [ "${FUZZ_SEKUNDY:-20}" != 0 ]; then
  fuzz/uruchom.sh "${FUZZ_SEKUNDY:-20}"
fi
