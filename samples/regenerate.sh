#!/usr/bin/env bash
# Rebuilds the sample generator and rewrites the sample content in samples/ with it.
# BUILD names the build folder (default: build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/${BUILD:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" --target sample_generator
"$build/samples/sample_generator" "$root/samples"
echo "samples rewritten in $root/samples"
