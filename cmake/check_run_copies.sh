#!/usr/bin/env bash
# `make run` starts every program on copies of the samples in the build, never on the checked-in
# files: what each run would open, compile, type or work in lies among the copies, and the copies
# keep a user's edits between runs while what is missing is copied afresh.
#   bash check_run_copies.sh <build dir> <source dir>
set -euo pipefail
build=$(realpath "$1") src=$2
source "$src/cmake/test_script_helpers.sh"
copies="$work/copies"
samples=$(realpath "$src/samples")
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# The text a line of xdotool key names types.
typed() {
  local word text=""
  for word in $1; do
    case "$word" in
      slash) text+=/ ;; period) text+=. ;; minus) text+=- ;; underscore) text+=_ ;;
      ?) text+=$word ;; *) text+=" " ;;
    esac
  done
  echo "$text"
}
dry_run() { RUN_SAMPLES=$copies RUN_DRY=1 bash "$src/tools/run_app.sh" "$build" "$1"; }
apps=(gearsmith motorloft propwright knackworks tuneloft packwright editor spriteforge cellweaver hueboard)
for app in "${apps[@]}"; do
  out=$(dry_run "$app") || { fail "$app: the run script failed: $out"; continue; }
  paths=()
  while IFS= read -r line; do
    case "$line" in
      keys:*) for word in $(typed "${line#keys: }"); do [[ $word == /* ]] && paths+=("$word"); done ;;
      *) value=${line#*: } && [[ $value == /* ]] && paths+=("${value#-blob:}") ;;
    esac
  done <<<"$out"
  for path in "${paths[@]}"; do
    path=$(realpath -m "$path")
    case "$path" in "$samples" | "$samples"/*) fail "$app runs on the checked-in $path" ;; esac
    case "$path" in "$copies"/* | "$build"/bin/*) [ -e "$path" ] || fail "$app: $path is not there" ;; esac
  done
  grep -q "^folder: $copies" <<<"$out" || fail "$app does not start among the copies: $out"
done
# An edit stays from one run to the next; a file removed is copied afresh.
printf 'edited' >"$copies/kestrion.itm"
rm "$copies/editor/sample.map"
dry_run editor >/dev/null
[ "$(cat "$copies/kestrion.itm")" = edited ] || fail "a second run overwrote the user's edits"
cmp -s "$copies/editor/sample.map" "$samples/editor/sample.map" || fail "a removed copy was not made afresh"
[ "$failures" -eq 0 ] || exit 1
echo "${#apps[@]} programs run on copies"
