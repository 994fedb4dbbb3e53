#!/usr/bin/env bash
# Installs what is missing, builds the native and x86_64 builds and runs every
# benchmark: the portable ones natively, then in a virtual display under Wine the
# window's loads and lookups and the time to the first paint. Prints the figures.
#
# BENCH_BUILD_DIR puts the two builds (and their Wine prefix) in another folder than
# build/, for example to leave a build in progress alone.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
BUILD=${BENCH_BUILD_DIR:-$ROOT/build}

if [ -z "${INSIDE_VIRTUAL_DISPLAY:-}" ]; then
  bash scripts/install-deps.sh
  for preset in native win64; do
    if [ "$BUILD" = "$ROOT/build" ]; then
      cmake --preset "$preset" >/dev/null
      cmake --build --preset "$preset"
    else
      cmake --preset "$preset" -B "$BUILD/$preset" >/dev/null
      cmake --build "$BUILD/$preset"
    fi
  done
  echo
  echo "== Native benchmarks (full-size lists) =="
  "$BUILD/native/bench/native/native_bench"
  echo
  echo "== Word-list tools: memory on large broken input =="
  "$BUILD/native/bench/tools/wordlist_memory_bench"
  # The Wine ones need a display; Wine is started inside it (prefix included).
  INSIDE_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0"
fi

source scripts/wine-prefix.sh
export WINEPREFIX="$BUILD/wineprefix"
prepare_wine_prefix
status=0
# An error box would wait for a click that never comes: give up after a while.
echo
echo "== Under Wine: loads and lookups =="
timeout 300 "$WINE" "$BUILD/win64/bench/win32/win32_bench.exe" || status=$?
echo
echo "== Under Wine: a double copy, from the second copy to the meaning on the screen =="
timeout 300 "$WINE" "$BUILD/win64/bench/win32/copy_lookup_bench.exe" || status=$?
echo
echo "== Under Wine: from the start of the program to its first complete paint =="
timeout 300 "$WINE" "$BUILD/win64/bench/win32/first_paint_bench.exe" || status=$?
stop_wine
exit $status
