#!/usr/bin/env bash
# Runs the real program under a virtual display with the simulated station on COM1, clicks
# "Open" and checks that the station received the connect request FC 01 4D. Leaves a
# screenshot of the window as smoke-open.png in the current folder.
set -euo pipefail
calidra=$1
station=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/calidra-smoke.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 8> "$work/display"
Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

"$station" --link "$work/calidra/com1" --log "$work/station.log" --frozen > "$work/station.out" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/station.out" ] && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work" "$calidra" 2>"$work/calidra.err" &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Calidra v2.1' | head -n1)
sleep 0.5

# The centre of "Open": the tab strip sits at 4,4 and the button at 880,2 in it, 39 x 17.
xdotool mousemove --window "$window" 903 14 click 1

for _ in $(seq 50); do
  grep -q '^FC 01 4D$' "$work/station.log" 2>/dev/null && break
  sleep 0.1
done
sleep 0.5
import -window "$window" smoke-open.png 2>/dev/null || true
if ! grep -q '^FC 01 4D$' "$work/station.log" 2>/dev/null; then
  echo "The station did not receive the connect request." >&2
  cat "$work/calidra.err" >&2 || true
  exit 1
fi
echo "The station received: $(head -n1 "$work/station.log")"
