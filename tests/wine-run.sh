#!/usr/bin/env bash
# Runs a Windows program of the build through Wine's 64-bit loader, quietly, in the
# build's own Wine prefix. Used by CTest for every cross-built test.
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
export WINEPREFIX=${WINEPREFIX:-$(cd "$(dirname "$0")/.." && pwd)/build/wineprefix}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec /usr/lib/wine/wine64 "$@"
