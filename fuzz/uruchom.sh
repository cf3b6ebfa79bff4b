#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) in their own build directory and runs
# each for the given number of seconds (20 by default), all at once, from its seed corpus in
# fuzz/korpus. Fails when any target finds a crash; the input is left in $BUILD/awarie/TARGET.
#   fuzz/uruchom.sh            the short run of test.sh and CI
#   fuzz/uruchom.sh 600        ten minutes each
#   fuzz/uruchom.sh 600 dbf    one target
set -euo pipefail
cd "$(dirname "$0")/.."

CZAS=${1:-20}
shift || true
CELE=("$@")
((${#CELE[@]})) || CELE=(dbf wyrazenie struktura ini kst)
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DST_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target "${CELE[@]/#/fuzz_}"

# Per target. Expression texts stay short.
opcje() {
  case "$1" in
    wyrazenie) echo "-max_len=256 -malloc_limit_mb=512" ;;
    dbf | struktura) echo "-max_len=16384" ;;
    *) echo "-max_len=4096" ;;
  esac
}

# The targets' scratch files, removed with the run.
export TMPDIR="$(realpath -m "$BUILD")/tmp"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for cel in "${CELE[@]}"; do
  korpus="$BUILD/korpus/$cel"
  awarie="$BUILD/awarie/$cel"
  mkdir -p "$korpus" "$awarie"
  # shellcheck disable=SC2046
  "$BUILD/fuzz/fuzz_$cel" $(opcje "$cel") -max_total_time="$CZAS" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$awarie/" "$korpus" "fuzz/korpus/$cel" >"$BUILD/fuzz_$cel.log" 2>&1 &
  pids+=($!)
done
wynik=0
udane=0
for i in "${!CELE[@]}"; do
  if wait "${pids[$i]}"; then
    udane=$((udane + 1))
    proby=$(grep -oE '^#[0-9]+' "$BUILD/fuzz_${CELE[$i]}.log" | tail -n 1 | tr -d '#')
    echo "fuzz_${CELE[$i]}: ${proby:-0} prób bez awarii"
  else
    wynik=1
    echo "fuzz_${CELE[$i]}: AWARIA (wejście w $BUILD/awarie/${CELE[$i]}/)"
    tail -n 60 "$BUILD/fuzz_${CELE[$i]}.log"
  fi
done
echo "fuzz: $udane passed, $((${#CELE[@]} - udane)) failed"
exit $wynik
