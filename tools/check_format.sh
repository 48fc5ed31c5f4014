#!/usr/bin/env bash
# Fails when a C++ file of the tree is not in the house style (.clang-format). With a revision,
# only the files changed since it are checked. The checks run on every core (FORMAT_JOBS to change
# that).
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=$(command -v clang-format-14 || command -v clang-format)
jobs=${FORMAT_JOBS:-$(nproc)}
if [ $# -gt 0 ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=d "$1" -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
[ ${#files[@]} -eq 0 ] && { echo "format: no C++ files to check"; exit 0; }
# clang-format takes longer to start than to check a file, so each process checks a batch, and
# the files of a batch that fails are checked one by one to name them (a file it cannot read
# counts as out of the style too). The names come out sorted whatever order the jobs end in.
listing=$(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$jobs" -n 50 sh -c '
    "$0" --style=file --dry-run --Werror "$@" >/dev/null 2>&1 && exit 0
    for f in "$@"; do "$0" --style=file --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$fmt" |
  sort)
bad=()
[ -n "$listing" ] && mapfile -t bad <<<"$listing"
if [ ${#bad[@]} -gt 0 ]; then
  echo "not formatted (run: $fmt -i --style=file FILE):"; printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "format: ${#files[@]} files in the house style"
