# What the test scripts share; sourced after `set -euo pipefail`.

# Exits 77 (the tests' skipped) when one of the tools named is not installed.
need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (make deps installs it)"
      exit 77
    fi
  done
}

# Runs COMMAND every tenth of a second until it succeeds or process PID ends, and answers whether
# it succeeded: the wait is for what comes, not for a time; its bound (minutes) only stops a hang on
# a busy machine.
#   wait_while_running PID COMMAND [ARG...]
wait_while_running() {
  local pid=$1
  shift
  for _ in $(seq 3000); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  "$@"
}

# A scratch folder, $work, removed at the end with the display started there.
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb on a free display (it writes the number it picked) and exports DISPLAY. It keeps
# running as it is when its last client goes (-noreset): starting over would drop a program that
# connects at that moment, and Qt ends a program that cannot connect.
start_display() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  wait_while_running "$xvfb" test -s "$work/display" || { echo "FAILED: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$work/display")
}
