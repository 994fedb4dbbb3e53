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
  map_tahoma
}

# Wine has no Tahoma; left to itself it measures Arabic-script text in one font and
# draws it in another. DejaVu Sans Condensed covers every Sorani and Persian letter and is as
# tall as Tahoma at the window's size, so the layout is not rescaled.
map_tahoma() {
  grep -q '"Tahoma"="DejaVu Sans Condensed"' "$WINEPREFIX/user.reg" 2>/dev/null && return 0
  "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /t REG_SZ /d "DejaVu Sans Condensed" /f >/dev/null 2>&1 || true
}

stop_wine() { /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true; }
