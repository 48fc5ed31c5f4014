#!/usr/bin/env bash
# Runs every benchmark binary the build lists (build/benches.txt), each in its own binary folder,
# where its relative paths to the sources hold. Further arguments go to each benchmark.
set -uo pipefail
build=$1; shift
list="$build/benches.txt"
[ -f "$list" ] || { echo "no benchmark list in $build (configure first)" >&2; exit 1; }
status=0
while IFS='|' read -r bin folder; do
  [ -n "$bin" ] || continue
  echo "== $bin"
  (cd "$folder" && QT_QPA_PLATFORM=offscreen "$bin" "$@") || status=1
done <"$list"
exit $status
