#!/usr/bin/env bash
# Installs what is missing, builds the dictionary and runs it under Wine.
# Without a display it runs in a virtual one, saves a screenshot once the window is
# up, says where, and exits.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"

bash scripts/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target darevoz

EXE=build/win64/app/Darevoz.exe

if [ -n "${DISPLAY:-}" ] && [ -z "${INSIDE_VIRTUAL_DISPLAY:-}" ]; then
  source scripts/wine-prefix.sh
  prepare_wine_prefix
  exec "$WINE" "$EXE"
fi

if [ -z "${INSIDE_VIRTUAL_DISPLAY:-}" ]; then
  echo "no display: starting a virtual one"
  INSIDE_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0"
fi

source scripts/wine-prefix.sh
prepare_wine_prefix
"$WINE" "$EXE" &
app=$!
SHOT="$ROOT/build/screenshot.png"
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Darevoz Evevevi Raravoduvi"'; then break; fi
  sleep 0.2
done
sleep 1.5  # let the first paint finish
# Just the window: its place and size on the virtual screen.
geometry=$(xwininfo -name "Darevoz Evevevi Raravoduvi" 2>/dev/null |
  awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF}
       END{if (w) printf "%dx%d+%d+%d", w, h, x, y}')
if [ -n "$geometry" ]; then
  import -window root -crop "$geometry" +repage "$SHOT"
else
  import -window root "$SHOT"
fi
echo "the dictionary is running; screenshot saved to $SHOT"
kill "$app" 2>/dev/null || true
stop_wine
