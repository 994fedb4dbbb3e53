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
  # The Win32 tests need a display; Wine is started inside it (prefix included).
  INSIDE_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0"
fi

source scripts/wine-prefix.sh
prepare_wine_prefix
status=0
ctest --preset win64 || status=$?
stop_wine
exit $status
