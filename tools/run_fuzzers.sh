#!/usr/bin/env bash
# Runs every libFuzzer target of a FUZZ=ON build for a bounded time on its seed corpus, as many at
# once as there are cores (each target is single-threaded).
set -uo pipefail
build=$1; seconds=$2
jobs=${FUZZ_JOBS:-$(nproc)}
root=$(pwd)
mapfile -t targets < <(find "$build" -type f -name 'fuzz_*' -perm -u+x | sort)

run_one() {
  local t=$1 seconds=$2 build=$3 name corpus work status=0
  name=$(basename "$t"); name=${name#fuzz_}
  corpus=$(find . -path "./$build" -prune -o -type d -path "*/fuzz/corpus/$name" -print | head -1)
  work=$(mktemp -d)
  [ -n "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null
  if ! "$t" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=0 "$work" >"$work.log" 2>&1; then
    echo "fuzz target $name failed:"; tail -40 "$work.log"; status=1
  else
    echo "== fuzz $name ran ${seconds}s clean"
  fi
  rm -rf "$work" "$work.log"
  return $status
}
export -f run_one
cd "$root"
if printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$build"; then
  status=0
else
  status=1
fi
echo "${#targets[@]} fuzz targets ran"
exit $status
