#!/usr/bin/env bash
# Runs every libFuzzer target a FUZZ=ON build lists (build/fuzzers.txt) for a bounded time on a
# copy of its seed corpus, as many at once as there are cores (each target is single-threaded).
set -uo pipefail
build=$1; seconds=$2
jobs=${FUZZ_JOBS:-$(nproc)}
list="$build/fuzzers.txt"
[ -f "$list" ] || { echo "no fuzz target list in $build (configure with -DFUZZ=ON)" >&2; exit 1; }
mapfile -t entries < <(grep -v '^$' "$list")

run_one() {
  local entry=$1 seconds=$2 t corpus name work status=0
  t=${entry%%|*}; corpus=${entry#*|}
  name=$(basename "$t"); name=${name#fuzz_}
  if [ ! -x "$t" ]; then echo "fuzz target $name was not built"; return 1; fi
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null
  if ! "$t" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=0 "$work" >"$work.log" 2>&1; then
    echo "fuzz target $name failed:"; tail -40 "$work.log"; status=1
  else
    echo "== fuzz $name ran ${seconds}s clean"
  fi
  rm -rf "$work" "$work.log"
  return $status
}
export -f run_one
if printf '%s\n' "${entries[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds"; then
  status=0
else
  status=1
fi
echo "${#entries[@]} fuzz targets ran"
exit $status
