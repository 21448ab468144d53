#!/bin/sh
# Builds the libFuzzer targets with clang (AddressSanitizer + UBSan) in build-fuzz and runs each one
# for a bounded time on a copy of its seed corpus (fuzz/corpus/<target>/; the corpus in the tree is
# never written).
#
#   fuzz/run.sh [seconds]     default 10 seconds per target
#
# Exit status: 0 when no target found a fault, 1 otherwise (the crashing input is left in build-fuzz/).
set -eu

SECONDS_PER_TARGET=${1:-10}
case "$SECONDS_PER_TARGET" in
  ''|*[!0-9]*) echo "usage: fuzz/run.sh [seconds]" >&2; exit 2 ;;
esac

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build-fuzz"
TARGETS="fuzz_amf3 fuzz_save"
CC_BIN=${FUZZ_CC:-clang}
CXX_BIN=${FUZZ_CXX:-clang++}
command -v "$CXX_BIN" >/dev/null || { echo "fuzz: $CXX_BIN not found (install clang)" >&2; exit 1; }

SRC="$ROOT"

cmake -S "$SRC" -B "$BUILD/cmake" -DCMAKE_C_COMPILER="$CC_BIN" -DCMAKE_CXX_COMPILER="$CXX_BIN" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLT_FUZZ=ON -DVOLT_SANITIZE=ON -DVOLT_BUILD_MEDIA=OFF \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$BUILD/cmake" --target $TARGETS -j"$(nproc 2>/dev/null || echo 4)"

status=0
for t in $TARGETS; do
  corpus="$BUILD/corpus/$t"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  seeds="$ROOT/fuzz/corpus/${t#fuzz_}"
  [ -d "$seeds" ] && cp "$seeds"/* "$corpus"/ 2>/dev/null || true
  echo "fuzz: $t for ${SECONDS_PER_TARGET}s"
  bin=$(find "$BUILD/cmake" -name "$t" -type f -perm -u+x | head -n 1)
  if ! (cd "$BUILD" && "$bin" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
          -print_final_stats=1 "$corpus" 2>"$BUILD/$t.log"); then
    echo "fuzz: $t found a fault; see $BUILD/$t.log and the crash-* file in $BUILD" >&2
    tail -n 40 "$BUILD/$t.log" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+ +DONE' "$BUILD/$t.log" | tail -n 2 || true
  fi
done
exit $status
