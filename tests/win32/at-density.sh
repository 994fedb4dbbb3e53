#!/usr/bin/env bash
# Runs a Windows program of the build on a display of another density: in a Wine prefix
# of its own beside the build's prefix, made once like that one and then set to report
# the given pixels per inch. Must run inside the (virtual) display, as the other tests.
# Usage: at-density.sh <pixels-per-inch> <program> [arguments...]
set -euo pipefail
density=$1
shift
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/wine-prefix.sh"
export WINEPREFIX="$ROOT/build/wineprefix-$density"
export DAREVOZ_TEST_DENSITY=$density

prepare_wine_prefix
marker="$WINEPREFIX/density-$density"
if [ ! -f "$marker" ]; then
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$density" /f >/dev/null 2>&1
  "$WINE" wineboot -r >/dev/null 2>&1
  touch "$marker"
fi

status=0
"$WINE" "$@" || status=$?
# This prefix's server is not the one the test command stops.
/usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
exit $status
