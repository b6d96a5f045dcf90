#!/usr/bin/env bash
# Takes the README's screenshot: sets up and builds, runs the program from Tavrin/ on a
# private Xvfb, waits until the picture's white top-left texel shows at pixel (100, 100),
# saves the whole screen, then ends the program with Escape as a user would.
#   scripts/screenshot.sh [output.png] [WIDTHxHEIGHT]     (docs/screenshot.png, 1920x1080)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIN_BUILD_DIR:-$root/build}"
output="$(realpath -m "${1:-$root/docs/screenshot.png}")"
size="${2:-1920x1080}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
program="$build/Tavrin/Tavrin"

work="$(mktemp -d)"
pid=""
xvfb=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb chooses a free display number and writes it out once it accepts connections.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp +extension GLX +extension RANDR \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11

(cd "$root/Tavrin" && exec "$program") &
pid=$!
shown=""
for _ in $(seq 300); do
  import -window root "$work/screen.png"
  if [ "$(convert "$work/screen.png" -depth 8 -format '%[hex:p{100,100}]' info:)" = "FFFFFF" ]; then
    shown=yes
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$shown" ]; then
  echo "The picture never showed at pixel (100, 100)." >&2
  exit 1
fi
mkdir -p "$(dirname "$output")"
cp "$work/screen.png" "$output"

xdotool key Escape
set +e
wait "$pid"
code=$?
set -e
pid=""
echo "Screenshot ($size): $output"
echo "Exit code: $code"
[ "$code" -eq 0 ]
