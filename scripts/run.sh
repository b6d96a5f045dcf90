#!/usr/bin/env bash
# Sets up the machine, builds, and runs the program from Tavrin/ (so "../Tavrin/texture.fx"
# resolves). Without a display it runs the program on a private Xvfb at 1920x1080, saves a
# screenshot after a few seconds, ends the program with Escape as a user would, and prints
# the screenshot's path and the program's exit code.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIN_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
program="$build/Tavrin/Tavrin"
cd "$root/Tavrin"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running on a private Xvfb at 1920x1080."
work="$(mktemp -d)"
# Xvfb chooses a free display number and writes it out once it accepts connections.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp +extension GLX +extension RANDR \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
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

"$program" &
pid=$!
sleep 3
screenshot="$build/screenshot.png"
import -window root "$screenshot"
xdotool key Escape
for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "The program did not end after Escape; stopping it." >&2
  kill "$pid"
fi
set +e
wait "$pid"
code=$?
set -e
echo "Screenshot: $screenshot"
echo "Exit code: $code"
