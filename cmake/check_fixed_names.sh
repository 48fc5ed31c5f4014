#!/usr/bin/env bash
# The fixed_names test: every program, started in scratch folders where one file it keeps by a
# fixed name (its settings and their lock, its desktop entry, MIME package and icons, the level
# editor's log, Tuneloft's help, the choosers' history Qt keeps and its lock) is a link to a scratch
# file, a named pipe, a device node made here, a folder or another user's file. Each start must show
# a window (Cellweaver's is its chooser; the other choosers are opened and cancelled in the
# services' own tests, where no other program takes the keys), end on SIGTERM as asked (128 + 15),
# and leave the node, the link, the folder, the other's file and the file a link names as they were.
# Usage: check_fixed_names.sh BUILD_DIR SOURCE_DIR [PROGRAM...]; exits 77 (skipped) when a tool
# is absent.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
shift 2
source "$source/cmake/test_script_helpers.sh"
need_tools Xvfb xdotool mkfifo mknod timeout
start_display 1280x1024x24

# The files of a program, one a line, relative to its scratch folder: config/ is $XDG_CONFIG_HOME,
# data/ $XDG_DATA_HOME, cwd/ the folder it starts in.
settings() { printf '%s\n' "config/Quillmarsh/$1.ini" "config/Quillmarsh/$1.ini.lock"; }
desktop() {
  local slug
  slug=$(tr '[:upper:]' '[:lower:]' <<<"$1")
  printf '%s\n' "data/applications/quillmarsh-$slug.desktop" "data/mime/packages/x-quillmarsh-$slug-document.xml" \
    "data/icons/hicolor/scalable/apps/quillmarsh-$slug.svg" \
    "data/icons/hicolor/scalable/mimetypes/application-x-quillmarsh-$slug-document.svg"
}
# The history Qt's file and colour choosers keep, and its lock.
history() { printf '%s\n' config/QtProject.conf config/QtProject.conf.lock; }
files_of() {
  case $1 in
    editor) echo "cwd/Editor Error Log.txt"; settings Editor; desktop Editor ;;
    tuneloft) echo "cwd/TuneloftHelp.cfg"; settings Tuneloft; desktop Tuneloft ;;
    gearsmith | motorloft | propwright | knackworks | packwright)
      local title=${1^}
      settings "$title"
      desktop "$title"
      ;;
    spriteforge | cellweaver | hueboard) settings "${1^}" ;;
  esac
  history
}
# The other user a file is given to: an id of no one's. Only root may give a file away.
other_uid=54321
kinds=(link pipe device folder)
[ "$(id -u)" -eq 0 ] && kinds+=(other)
declare -A kind_words=([link]="a link" [pipe]="a pipe" [device]="a device" [folder]="a folder"
  [other]="another user's file")

# What stands at a path, without following a link: its kind, inode, owner, device numbers and
# target; a folder's names and a regular file's bytes too.
state() {
  stat -c '%F %i %u %t:%T %N' -- "$1" 2>/dev/null || { echo nothing; return 0; }
  if [ -d "$1" ] && [ ! -L "$1" ]; then ls -A -- "$1" | tr '\n' ' '; fi
  if [ -f "$1" ] && [ ! -L "$1" ]; then sha256sum <"$1"; fi
  return 0
}
# Whether a process shows a window.
has_window() { [ -n "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true)" ]; }
# The scratch file a link names: its bytes and time.
scratch_state() { stat -c '%s %Y %i' -- "$1" && sha256sum -- "$1"; }

# One start of PROGRAM with FILE (relative) made of KIND; prints a failure line, or nothing.
run_case() {
  local program=$1 file=$2 kind=$3
  local w
  w=$(mktemp -d "$work/case.XXXXXX")
  mkdir -p "$w/home" "$w/cwd" "$w/run" "$w/outside"
  chmod 700 "$w/run"
  # Tuneloft reads its help beside it; the others need nothing there.
  [ "$program" = tuneloft ] && cp "$source/samples/blobs/TuneloftHelp.cfg" "$w/cwd/"
  local target="$w/$file"
  mkdir -p "$(dirname "$target")"
  rm -f -- "$target"
  printf 'kept outside\n' >"$w/outside/scratch"
  touch -d '2001-02-03 04:05:06' "$w/outside/scratch"
  case $kind in
    link) ln -s "$w/outside/scratch" "$target" ;;
    pipe) mkfifo "$target" ;;
    device) mknod "$target" c 1 3 ;; # the null device's numbers, in a scratch folder
    folder) mkdir "$target" && printf 'kept inside\n' >"$target/kept" ;;
    other) printf 'theirs\n' >"$target" && chown "$other_uid:$other_uid" "$target" ;;
  esac
  local before outside_before
  before=$(state "$target")
  outside_before=$(scratch_state "$w/outside/scratch")

  # A core the program leaves is kept in its folder, to tell where a start broke off.
  (cd "$w/cwd" && { ulimit -c unlimited 2>/dev/null || true; } && HOME=$w/home XDG_CONFIG_HOME=$w/config XDG_DATA_HOME=$w/data XDG_CACHE_HOME=$w/cache \
    XDG_RUNTIME_DIR=$w/run XDG_CONFIG_DIRS=$w/sysconfig XDG_DATA_DIRS=$w/sysdata QT_QPA_PLATFORM=xcb \
    exec "$build/bin/$program" >"$w/output" 2>&1) &
  local pid=$! what="$program, $file as ${kind_words[$kind]}"
  # Ten programs start side by side on a machine shared with other tests.
  local shown=
  wait_while_running "$pid" has_window "$pid" && shown=yes
  # A moment in the event loop, so that what the start left for it runs too.
  sleep 0.5
  kill -TERM "$pid" 2>/dev/null || true
  local ended=
  for _ in $(seq 1200); do
    kill -0 "$pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.1
  done
  [ -z "$ended" ] && kill -KILL "$pid" 2>/dev/null
  local code=0
  wait "$pid" || code=$?
  [ -z "$shown" ] && echo "FAILED: $what: no window"
  [ -z "$ended" ] && echo "FAILED: $what: SIGTERM did not end it"
  [ -n "$ended" ] && [ "$code" -ne 143 ] && echo "FAILED: $what: ended with $code, not as asked"
  [ "$(state "$target")" = "$before" ] || echo "FAILED: $what: became $(state "$target" | tr '\n' ' ')"
  [ "$(scratch_state "$w/outside/scratch")" = "$outside_before" ] || echo "FAILED: $what: the linked file changed"
  [ "$(ls -A "$w/outside")" = scratch ] || echo "FAILED: $what: files appeared outside: $(ls -A "$w/outside")"
  # What a start that did not go as asked printed, to tell its cause.
  if [ -z "$shown" ] || [ -z "$ended" ] || [ "$code" -ne 143 ]; then
    echo "$what printed:"
    tail -n 20 "$w/output" | sed 's/^/  | /'
    local core
    core=$(find "$w/cwd" -maxdepth 1 -name 'core*' -type f | head -n1)
    if [ -n "$core" ] && command -v gdb >/dev/null; then
      echo "$what broke off at:"
      # The thread that broke off first, then every thread.
      gdb -batch -ex 'bt 40' -ex 'thread apply all bt 20' "$build/bin/$program" "$core" 2>/dev/null |
        grep -E '^(#|Thread)' | head -n 160 | sed 's/^/  | /'
    fi
  fi
  rm -rf "$w"
}

programs=("$@")
[ ${#programs[@]} -eq 0 ] &&
  programs=(editor gearsmith motorloft propwright knackworks tuneloft packwright spriteforge cellweaver hueboard)
# The programs side by side, each one's starts one after another.
jobs=()
for program in "${programs[@]}"; do
  [ -x "$build/bin/$program" ] || { echo "FAILED: no program $program in $build/bin"; continue; }
  (
    cases=0
    while read -r file; do
      for kind in "${kinds[@]}"; do
        run_case "$program" "$file" "$kind"
        cases=$((cases + 1))
      done
    done < <(files_of "$program")
    echo "$program: $cases starts"
  ) >"$work/$program.log" 2>&1 &
  jobs+=($!)
done
wait "${jobs[@]}"
failed=0
for program in "${programs[@]}"; do
  [ -f "$work/$program.log" ] && cat "$work/$program.log"
  grep -q FAILED "$work/$program.log" 2>/dev/null && failed=1
done
exit $failed
