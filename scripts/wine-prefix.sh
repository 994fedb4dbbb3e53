#!/usr/bin/env bash
# Sourced by the scripts that run Windows programs: the build's own quiet Wine prefix.
# Must be used inside the (virtual) display, so the prefix's server gets a display.
export WINEDEBUG=-all
export WINEPREFIX="$ROOT/build/wineprefix"
export WINEDLLOVERRIDES="mscoree,mshtml="
WINE=/usr/lib/wine/wine64

prepare_wine_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "creating the Wine prefix in $WINEPREFIX (once)"
    "$WINE" wineboot -i >/dev/null 2>&1 || true
  fi
}

stop_wine() { /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true; }
