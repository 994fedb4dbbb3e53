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

# ---- The 32-bit side, for the shipped i686 build's tests ----
# wine64 runs 32-bit programs in its WoW64 mode with the 32-bit Windows-side DLLs of
# libwine:i386 (unpacked into build/wine-i386 by install-deps.sh) on WINEDLLPATH, in a
# prefix made with them there: wineboot then installs the 32-bit side into
# drive_c/windows/syswow64. A prefix made without them has none, and every 32-bit
# program fails ("could not load kernel32.dll"). It is a prefix of its own, so the
# x86_64 tests' prefix stays as it is.
WINE_I386_DLLS="$ROOT/build/wine-i386/usr/lib/i386-linux-gnu/wine"
I686_PREFIX="$ROOT/build/wineprefix-i386"

# Whether this machine's kernel executes 32-bit x86 code at all, asked directly: a
# static i386 program of 93 bytes that only exits with status 0 (one ELF header, one
# program header, then mov eax,1 / xor ebx,ebx / int 0x80). Answers 0 when it ran, 1
# when the kernel refused its format, 2 when something else went wrong.
kernel_runs_32bit_code() {
  local probe="$ROOT/build/exit-0-i386" out status=0
  mkdir -p "$ROOT/build"
  printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80' >"$probe"
  chmod +x "$probe"
  out=$(LC_ALL=C "$probe" 2>&1) || status=$?
  [ "$status" -eq 0 ] && return 0
  grep -q "Exec format error" <<<"$out" && return 1
  echo "  the 32-bit probe $probe failed otherwise (status $status): $out" >&2
  return 2
}

# Makes the 32-bit tests' prefix (once; again if it lacks the 32-bit side) and checks
# that it holds it. Answers non-zero, saying why, when it cannot.
prepare_i686_prefix() {
  local kernel32="$I686_PREFIX/drive_c/windows/syswow64/kernel32.dll"
  if [ ! -d "$WINE_I386_DLLS" ]; then
    echo "  the 32-bit Wine DLLs are missing ($WINE_I386_DLLS): scripts/install-deps.sh fetches them" >&2
    return 1
  fi
  [ -f "$kernel32" ] && return 0
  echo "  creating the 32-bit tests' Wine prefix in $I686_PREFIX (once)"
  rm -rf "$I686_PREFIX"
  local status=0
  WINEPREFIX="$I686_PREFIX" WINEDLLPATH="$WINE_I386_DLLS" "$WINE" wineboot -i >/dev/null 2>&1 || status=$?
  WINEPREFIX="$I686_PREFIX" /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  if [ "$status" -ne 0 ] || [ ! -f "$kernel32" ]; then
    echo "  the prefix was not made with its 32-bit side (wineboot status $status; $kernel32 missing)" >&2
    return 1
  fi
}
