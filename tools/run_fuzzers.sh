#!/usr/bin/env bash
# Runs every libFuzzer target of a FUZZ=ON build for a bounded time on its seed corpus.
set -uo pipefail
build=$1; seconds=$2
status=0
mapfile -t targets < <(find "$build" -type f -name 'fuzz_*' -perm -u+x | sort)
for t in "${targets[@]}"; do
  name=$(basename "$t"); name=${name#fuzz_}
  corpus=$(find . -path "./$build" -prune -o -type d -path "*/fuzz/corpus/$name" -print | head -1)
  work=$(mktemp -d)
  [ -n "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null
  echo "== fuzz $name for ${seconds}s"
  if ! "$t" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=0 "$work" >"$work.log" 2>&1; then
    echo "fuzz target $name failed:"; tail -40 "$work.log"; status=1
  fi
  rm -rf "$work" "$work.log"
done
echo "${#targets[@]} fuzz targets ran"
exit $status
