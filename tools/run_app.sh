#!/usr/bin/env bash
# Starts one of the suite's programs on the bundled samples. Without a display it runs under
# Xvfb, saves a screenshot of the screen after a few seconds and says where.
set -uo pipefail
build=$1; app=$2
root=$(cd "$(dirname "$0")/.." && pwd)
case "$build" in /*) out=$build ;; *) out=$root/$build ;; esac
bin="$out/bin/$app"
if [ ! -x "$bin" ]; then
  echo "no program '$app' in this build (built: $(ls "$out/bin" 2>/dev/null | tr '\n' ' '))" >&2
  exit 1
fi
# Every program works on copies of the samples in the build, never on the checked-in files (the
# tests read those). The copies are kept between runs, so a user's edits stay; what is missing
# there is copied afresh.
copies=${RUN_SAMPLES:-$out/sample-copies}
mkdir -p "$copies" || exit 1
for f in "$root"/samples/*.itm "$root"/samples/*.veh "$root"/samples/*.lio "$root"/samples/*.rpg \
  "$root"/samples/*.cfg "$root/samples/blobs" "$root/samples/sheets" "$root/samples/editor"; do
  cp -rn "$f" "$copies/" || exit 1
done
args=()
mapfile -t args < <(bash "$root/tools/sample_args.sh" "$copies" "$app")
keys=()
mapfile -t keys < <(bash "$root/tools/sample_keys.sh" "$app" "$copies")
# The level editor works in its folder (archives, log, defaults), Tuneloft finds its help file and
# the archives in the current one; the others start among the copies.
case "$app" in
  editor) cd "$copies/editor" ;;
  tuneloft) cd "$copies/blobs" ;;
  *) cd "$copies" ;;
esac || exit 1
# Spriteforge compiles one sheet a run: the sample sheet is compiled first (its dialog takes the
# settings of the sprite beside it), then the header editor opens on the sprite written.
compile=()
[ "$app" = spriteforge ] && compile=("$copies/sheets/turret.bmp")
if [ -n "${RUN_DRY:-}" ]; then
  # What a run would do, for the test that keeps the runs off the checked-in samples.
  printf 'folder: %s\n' "$PWD"
  printf 'compile: %s\n' "${compile[@]}"
  printf 'run: %s\n' "$bin" "${args[@]}"
  printf 'keys: %s\n' "${keys[@]}"
  exit 0
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  [ ${#compile[@]} -gt 0 ] && "$bin" "${compile[@]}"
  exec "$bin" "${args[@]}"
fi
shot="$out/screenshot-$app.png"
num=99
while [ -e "/tmp/.X$num-lock" ]; do num=$((num + 1)); done
# -noreset: the server stays as it is between the compile run and the program's.
Xvfb ":$num" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=":$num"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$num" ] && break; sleep 0.1; done
if [ ${#compile[@]} -gt 0 ] && command -v xdotool >/dev/null; then
  # The compile dialog's OK, then the OK of its report; the run ends by itself.
  before=$(stat -c %Y.%s "${args[0]}")
  "$bin" "${compile[@]}" &
  first=$!
  sleep "${RUN_SECONDS:-4}"
  for _ in 1 2; do
    win=$(xdotool search --pid $first --onlyvisible 2>/dev/null | tail -1)
    [ -n "$win" ] && xdotool windowfocus --sync "$win" 2>/dev/null && xdotool key Return
    sleep 1
  done
  kill $first 2>/dev/null; wait $first 2>/dev/null
  [ "$(stat -c %Y.%s "${args[0]}")" != "$before" ] || echo "$app: the sample sheet was not compiled" >&2
fi
"$bin" "${args[@]}" &
prog=$!
sleep "${RUN_SECONDS:-4}"
if ! kill -0 $prog 2>/dev/null; then
  wait $prog; echo "$app ended early (exit code $?)" >&2; exit 1
fi
# A few keys, as a user would press them, so the picture shows the samples opened up.
if command -v xdotool >/dev/null; then
  if [ ${#keys[@]} -gt 0 ]; then
    win=$(xdotool search --pid $prog --onlyvisible 2>/dev/null | head -1)
    if [ -n "$win" ]; then
      xdotool windowfocus --sync "$win" 2>/dev/null
      for k in "${keys[@]}"; do xdotool key --delay 60 $k; done
      sleep 1
    fi
  fi
fi
if command -v import >/dev/null; then
  import -window root "$shot"
else
  xwd -root -silent | convert xwd:- "$shot"
fi
kill $prog 2>/dev/null; wait $prog 2>/dev/null
echo "no display: $app ran under Xvfb; screenshot saved to $shot"
