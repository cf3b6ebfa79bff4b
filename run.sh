#!/usr/bin/env bash
# Installs what the build needs, builds the application and starts it on a demonstration data root
# (~/srodki-demo unless DEMO_DIR says otherwise; made on the first start, kept afterwards). Further
# arguments go to the program: ./run.sh --miesiac 6
set -euo pipefail
cd "$(dirname "$0")"

source tools/pakiety.sh

# The same build directory and configuration as test.sh; only the program and what it loads are built.
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j "$(nproc)" --target srodki-trwale

exec "$BUILD/app/srodki-trwale" --demo "${DEMO_DIR:-$HOME/srodki-demo}" --firma "Firma demonstracyjna" --podglad-wydrukow "$@"
