#!/usr/bin/env bash
# Fails when an executable imports a DLL that is not part of Windows itself
# (a C++ runtime, libgcc, zlib, winpthread, ...).
set -euo pipefail
objdump=$1
exe=$2
allowed='^(KERNEL32|USER32|GDI32|SHELL32|COMCTL32|ADVAPI32|MSIMG32|OLEACC|OLE32|OLEAUT32|SHLWAPI|UXTHEME|VERSION|msvcrt|api-ms-win-crt-[a-z0-9-]+)\.dll$'
mapfile -t dlls < <("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ ${#dlls[@]} -gt 0 ] || { echo "no imports read from $exe"; exit 1; }
bad=0
for d in "${dlls[@]}"; do
  if [[ "$d" =~ $allowed ]] || [[ "${d^^}" =~ ^(KERNEL32|USER32|GDI32|SHELL32|COMCTL32|ADVAPI32|MSIMG32|OLEACC|OLE32|OLEAUT32|VERSION|UXTHEME)\.DLL$ ]]; then
    echo "ok: $d"
  else
    echo "NOT a system DLL: $d"; bad=1
  fi
done
exit $bad
