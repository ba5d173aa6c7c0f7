#!/usr/bin/env bash
# Builds in Release and runs the benchmarks; each prints its figures.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALIDRA_TESTS=OFF >/dev/null
cmake --build build-release -j2
export QT_QPA_PLATFORM=offscreen
for b in build-release/bench/bench_*; do
  [[ -f $b && -x $b ]] || continue
  echo "== $(basename "$b")"
  "$b"
done
