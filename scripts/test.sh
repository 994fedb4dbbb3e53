#!/usr/bin/env bash
# Installs what is missing, builds all three builds and runs every test:
# the portable tests natively, the Win32 tests under Wine in a virtual display, and
# the import check of the shipped 32-bit executable.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

if [ -z "${INSIDE_VIRTUAL_DISPLAY:-}" ]; then
  bash scripts/install-deps.sh
  for preset in native win64 win32; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
  done
  ctest --preset native
  ctest --preset win32
  # The fuzz target of the UTF-8 reading (clang, libFuzzer): a short fixed run here;
  # README says how to run it longer.
  cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build build/fuzz
  build/fuzz/reading_paths_fuzz -runs=20000 -max_len=512 -seed=1 -artifact_prefix=build/fuzz/ \
    >build/fuzz/last-run.log 2>&1 || { tail -30 build/fuzz/last-run.log; exit 1; }
  echo "fuzz target: $(tail -1 build/fuzz/last-run.log)"
  # The Win32 tests need a display; Wine is started inside it (prefix included).
  INSIDE_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0"
fi

source scripts/wine-prefix.sh
prepare_wine_prefix
status=0
ctest --preset win64 || status=$?

# The shipped 32-bit build's portable tests under wine64's WoW64 mode, in a prefix of
# their own with the 32-bit side (scripts/wine-prefix.sh): on the vectorised path, then
# with the scalar fallback forced. Only a machine whose kernel cannot execute 32-bit
# code at all skips them, and says so; any other failure fails the command.
run_i686_tests() {
  echo "i686 portable tests:"
  local runs=0
  kernel_runs_32bit_code || runs=$?
  if [ "$runs" -eq 1 ]; then
    echo "  NOT RUN: this machine's kernel cannot execute 32-bit code (a static i386 program: Exec format error)"
    return 0
  fi
  [ "$runs" -eq 0 ] || return 1
  prepare_i686_prefix || return 1
  local reading out result failed=0
  for reading in vectorised scalar; do
    result=0
    out=$(cd build/win32/tests && DAREVOZ_TEST_READING=$reading WINEPREFIX="$I686_PREFIX" \
      WINEDLLPATH="$WINE_I386_DLLS" timeout 600 "$WINE" portable_tests.exe 2>&1) || result=$?
    echo "  $reading reading:"
    grep -E "^\[  (PASSED|FAILED) |tests? ran" <<<"$out" | sed 's/^/    /' || true
    if [ "$result" -ne 0 ] || ! grep -q "^\[  PASSED  \]" <<<"$out"; then
      echo "    FAILED (status $result):"
      tail -20 <<<"$out" | sed 's/^/    /'
      failed=1
    fi
  done
  WINEPREFIX="$I686_PREFIX" /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  return $failed
}
run_i686_tests || status=1
stop_wine
exit $status
