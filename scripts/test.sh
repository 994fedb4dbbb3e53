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

# The shipped 32-bit build's portable tests under wine64's WoW64 mode (the 32-bit DLLs
# unpacked by install-deps.sh): on the vectorised path, then with the scalar fallback
# forced. A machine whose kernel runs no 32-bit code cannot start them: said loudly.
for reading in vectorised scalar; do
  echo "i686 portable tests, $reading reading:"
  if [ ! -d build/wine-i386/usr/lib/i386-linux-gnu/wine ]; then
    echo "  NOT RUN: the 32-bit Wine DLLs are missing (build/wine-i386)"
    break
  fi
  i686_out=$(cd build/win32/tests && DAREVOZ_TEST_READING=$reading \
    WINEDLLPATH="$ROOT/build/wine-i386/usr/lib/i386-linux-gnu/wine" timeout 600 "$WINE" portable_tests.exe 2>&1) \
    && i686_status=0 || i686_status=$?
  if grep -q "Application could not be started" <<<"$i686_out"; then
    echo "  NOT RUN: Wine cannot start 32-bit programs on this machine"
    break
  fi
  grep -E "^\[  (PASSED|FAILED) |tests? ran" <<<"$i686_out" | sed 's/^/  /'
  [ "$i686_status" -eq 0 ] || status=$i686_status
done
stop_wine
exit $status
