#!/usr/bin/env bash
# Starts one of the suite's programs on the bundled samples. Without a display it runs under
# Xvfb, saves a screenshot of the screen after a few seconds and says where.
set -uo pipefail
build=$1; app=$2
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/$build/bin/$app"
if [ ! -x "$bin" ]; then
  echo "no program '$app' in this build (built: $(ls "$root/$build/bin" 2>/dev/null | tr '\n' ' '))" >&2
  exit 1
fi
args=()
if [ -x "$root/tools/sample_args.sh" ]; then
  mapfile -t args < <(bash "$root/tools/sample_args.sh" "$root" "$app")
fi
# Tuneloft finds its help file and the archives in the current folder.
if [ "$app" = tuneloft ]; then cd "$root/samples/blobs" || exit 1; fi
# A program that works in its working folder (the level editor: archives, log, defaults) starts
# in a copy of its sample folder, so that the checked-in samples stay as they are.
if [ -d "$root/samples/$app" ]; then
  work=$(mktemp -d) && cp -r "$root/samples/$app/." "$work" && cd "$work" || exit 1
fi
# Spriteforge compiles one sheet a run: a copy of the sample sheet is compiled first (its dialog
# takes the settings of the sprite beside it), then the header editor opens on the sprite written.
compile=()
if [ "$app" = spriteforge ]; then
  work=$(mktemp -d) && cp "$root/samples/sheets/turret.bmp" "$root/samples/sheets/turret.cfs" "$work" &&
    cd "$work" || exit 1
  compile=("$work/turret.bmp")
  args=("$work/turret.cfs")
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  [ ${#compile[@]} -gt 0 ] && "$bin" "${compile[@]}"
  exec "$bin" "${args[@]}"
fi
shot="$root/$build/screenshot-$app.png"
num=99
while [ -e "/tmp/.X$num-lock" ]; do num=$((num + 1)); done
Xvfb ":$num" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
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
if command -v xdotool >/dev/null && [ -x "$root/tools/sample_keys.sh" ]; then
  mapfile -t keys < <(bash "$root/tools/sample_keys.sh" "$app")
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
