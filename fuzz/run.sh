#!/bin/sh
# Builds the libFuzzer targets with clang (AddressSanitizer + UBSan) in build-fuzz and runs each one
# for a given time, starting from its seed corpus (fuzz/corpus/<target>/; the corpus in the tree is
# never written).
#
#   fuzz/run.sh [seconds [workers]]    default 10 seconds per target, 1 worker
#
#   workers > 1   each target runs in libFuzzer's fork mode on that many processes, and the corpus it
#                 grew (build-fuzz/corpus/<target>) is kept for the next run
#   FUZZ_TARGETS  the targets to run (default: all of them)
#   FUZZ_PARALLEL how many targets run at the same time (default 1)
#
# Prints, for each target, the executions and the coverage (edges, features) it reached.
# Exit status: 0 when no target found a fault, 1 otherwise (the crashing input is left in build-fuzz/).
set -eu

SECONDS_PER_TARGET=${1:-10}
WORKERS=${2:-1}
case "$SECONDS_PER_TARGET$WORKERS" in
  ''|*[!0-9]*) echo "usage: fuzz/run.sh [seconds [workers]]" >&2; exit 2 ;;
esac

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build-fuzz"
ALL="fuzz_amf3 fuzz_save fuzz_atlas fuzz_font fuzz_settings fuzz_script fuzz_picture"
TARGETS=${FUZZ_TARGETS:-$ALL}
PARALLEL=${FUZZ_PARALLEL:-1}
CC_BIN=${FUZZ_CC:-clang}
CXX_BIN=${FUZZ_CXX:-clang++}
command -v "$CXX_BIN" >/dev/null || { echo "fuzz: $CXX_BIN not found (install clang)" >&2; exit 1; }

cmake -S "$ROOT" -B "$BUILD/cmake" -DCMAKE_C_COMPILER="$CC_BIN" -DCMAKE_CXX_COMPILER="$CXX_BIN" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLT_FUZZ=ON -DVOLT_SANITIZE=ON -DVOLT_BUILD_MEDIA=OFF \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$BUILD/cmake" --target $TARGETS -j"${JOBS:-$(nproc 2>/dev/null || echo 4)}"

# Runs one target; leaves its log in build-fuzz/<target>.log and its summary in <target>.summary.
run_target() {
  t=$1
  corpus="$BUILD/corpus/$t"
  if [ "$WORKERS" -le 1 ]; then rm -rf "$corpus"; fi
  mkdir -p "$corpus" "$BUILD/$t.artifacts"
  seeds="$ROOT/fuzz/corpus/${t#fuzz_}"
  [ -d "$seeds" ] && cp "$seeds"/* "$corpus"/ 2>/dev/null || true
  bin=$(find "$BUILD/cmake" -name "$t" -type f -perm -u+x | head -n 1)
  mode=""
  [ "$WORKERS" -gt 1 ] && mode="-fork=$WORKERS"
  # Each target in its own folder: fork mode writes its scratch files beside the working directory.
  if (cd "$BUILD/$t.artifacts" && "$bin" $mode -max_total_time="$SECONDS_PER_TARGET" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$BUILD/$t-" "$corpus" >"$BUILD/$t.log" 2>&1); then
    result=ok
  else
    result=FAULT
  fi
  # Executions and coverage: the final statistics, or in fork mode the last status line.
  execs=$(grep -E '^stat::number_of_executed_units' "$BUILD/$t.log" | tail -n 1 | awk '{print $2}')
  [ -n "$execs" ] || execs=$(grep -E '^#[0-9]+' "$BUILD/$t.log" | tail -n 1 | sed -E 's/^#([0-9]+).*/\1/')
  cov=$(grep -E '^#[0-9]+.* cov: ' "$BUILD/$t.log" | tail -n 1 | sed -E 's/.* cov: ([0-9]+).*/\1/')
  ft=$(grep -E '^#[0-9]+.* ft: ' "$BUILD/$t.log" | tail -n 1 | sed -E 's/.* ft: ([0-9]+).*/\1/')
  printf '%-14s %-5s %12s executions  %6s edges  %7s features  (%ss x %s)\n' "$t" "$result" "${execs:-?}" \
    "${cov:-?}" "${ft:-?}" "$SECONDS_PER_TARGET" "$WORKERS" >"$BUILD/$t.summary"
  [ "$result" = ok ]
}

status=0
running=0
pids=""
for t in $TARGETS; do
  echo "fuzz: $t for ${SECONDS_PER_TARGET}s on $WORKERS worker(s)"
  run_target "$t" &
  pids="$pids $!"
  running=$((running + 1))
  if [ "$running" -ge "$PARALLEL" ]; then
    for p in $pids; do wait "$p" || status=1; done
    pids=""
    running=0
  fi
done
for p in $pids; do wait "$p" || status=1; done

echo "fuzz: results"
for t in $TARGETS; do
  cat "$BUILD/$t.summary"
  if grep -q FAULT "$BUILD/$t.summary"; then
    echo "fuzz: $t found a fault; see $BUILD/$t.log and the $t-crash-* file in $BUILD" >&2
    tail -n 40 "$BUILD/$t.log" >&2
  fi
done
exit $status
