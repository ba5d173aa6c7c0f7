#!/usr/bin/env bash
# Installs what is missing, builds, starts the simulated station on COM1 and opens Calidra.
# Extra arguments go to the simulated station (for example --real-rate or --noise).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2

# A private configuration folder in which COM1 points at the simulated station.
config=$(mktemp -d "${TMPDIR:-/tmp}/calidra-run.XXXXXX")
station_pid=
cleanup() {
  [ -n "$station_pid" ] && kill "$station_pid" 2>/dev/null && wait "$station_pid" 2>/dev/null
  rm -rf "$config"
}
trap cleanup EXIT

coproc STATION { exec build/calidra-station --link "$config/calidra/com1" "$@"; }
station_pid=$STATION_PID
read -r -t 10 device <&"${STATION[0]}" || { echo "The simulated station did not start." >&2; exit 1; }
echo "Simulated station on $device, COM1 -> $config/calidra/com1"

XDG_CONFIG_HOME="$config" build/calidra
