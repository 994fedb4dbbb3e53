#!/usr/bin/env bash
# Installs, from Debian's archive, everything the builds, the tests and the run need.
# Quiet when everything is there already.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64 libz-mingw-w64-dev
  googletest libgtest-dev libbenchmark-dev zlib1g-dev
  wine64 xvfb xauth x11-utils imagemagick
  fonts-dejavu-core fonts-dejavu-extra python3
  myspell-fa
  unicode-data
)
# The fuzz target of the UTF-8 reading: clang and its libFuzzer runtime.
packages+=(clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  # Waits for another apt or dpkg run to finish (a fresh machine often updates itself).
  $SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}" >/dev/null
fi

# The 32-bit tests: wine64 runs i686 console programs in its WoW64 mode when the 32-bit
# Windows-side DLLs of libwine:i386 are on WINEDLLPATH. The package is only unpacked
# into the build folder (see scripts/wine-prefix.sh); nothing 32-bit is installed.
WINE_I386="$(cd "$(dirname "$0")/.." && pwd)/build/wine-i386"
if [ ! -d "$WINE_I386/usr/lib/i386-linux-gnu/wine" ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
    $SUDO apt-get update -qq
  fi
  mkdir -p "$WINE_I386"
  (cd "$WINE_I386" && apt-get download -qq "libwine:i386=$(dpkg-query -W -f='${Version}' libwine)" 2>/dev/null \
    && dpkg-deb -x libwine_*_i386.deb . && rm -f libwine_*_i386.deb) \
    || echo "could not fetch libwine:i386: where the kernel runs 32-bit code, the test command's 32-bit step will fail"
fi
