#!/usr/bin/env bash
# Runs a command on a desktop of its own: an X server (Xvfb, on the first free display, so that
# parallel runs never share one, however many start at once) at the given screen size, with a window manager (openbox, or the
# one --wm names: openbox, icewm or metacity) unless --no-wm, the command run with DISPLAY set and Qt on its
# X11 platform. Everything started here is ended when the command ends, however the script ends.
# Answers the command's exit code. KES_DESKTOP names the window manager to the command ("none").
#
#   desktop_session.sh [--screen 1280x1024] [--wm openbox|icewm|metacity] [--no-wm] -- command [args...]
set -uo pipefail
screen=1280x1024
wm=openbox
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --wm) wm=$2; shift 2 ;;
    --no-wm) wm=; shift ;;
    --) shift; break ;;
    *) echo "desktop_session.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "desktop_session.sh: no command" >&2; exit 2; }
case "$wm" in
  '' | openbox | icewm | metacity) ;;
  *) echo "desktop_session.sh: unknown window manager $wm" >&2; exit 2 ;;
esac
for tool in Xvfb xprop ${wm}; do
  command -v "$tool" >/dev/null || { echo "desktop_session.sh: $tool is not installed (make deps)" >&2; exit 2; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/desktop-session-XXXXXX") || exit 2
xvfb= wmpid= cmdpid=
finish() {
  local code=$?
  trap - EXIT INT TERM HUP
  for pid in $cmdpid $wmpid $xvfb; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$scratch"
  exit "$code"
}
trap finish EXIT
trap 'exit 143' INT TERM HUP

# Starts the X server and the window manager; answers non-zero, with both ended, where either did
# not come up.
start_desktop() {
  : >"$scratch/display"
  # Many sessions start at once under `ctest -j`: Xvfb picks a free display itself (-displayfd),
  # and one server at a time does so here, each holding the lock until it answered, so that no
  # two ever try the same display number or remove each other's socket.
  exec 9>"${TMPDIR:-/tmp}/kes-desktop-start-$(id -u).lock"
  flock 9
  # Xvfb writes the display it took once it accepts clients. Without -noreset it starts over each
  # time its last client goes, dropping a client that connects meanwhile: the window manager, after
  # a probe of ours, or the program itself.
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$scratch/display" 9>&- \
    >"$scratch/xvfb.log" 2>&1 &
  xvfb=$!
  # Waits for its answer or its end, however long a busy machine takes to start it; the bound
  # (many minutes) only stops a server that hangs.
  number=
  for _ in $(seq 12000); do
    number=$(head -n1 "$scratch/display" 2>/dev/null)
    [ -n "$number" ] && [[ $(wc -l <"$scratch/display") -ge 1 ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    number=
    sleep 0.05
  done
  exec 9>&-
  if [ -z "$number" ]; then
    echo "desktop_session.sh: Xvfb did not start" >&2
    cat "$scratch/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$number"
  [ -n "$wm" ] || return 0
  # The window manager's own settings and caches stay in the scratch folder.
  case "$wm" in
    openbox)
      XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" openbox --sm-disable >"$scratch/wm.log" 2>&1 &
      ;;
    icewm)
      # icewm alone (no session, no background or tray programs), its taskbar taking room at the
      # bottom as users have it.
      mkdir -p "$scratch/icewm"
      ICEWM_PRIVCFG="$scratch/icewm" XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" \
        icewm >"$scratch/wm.log" 2>&1 &
      ;;
    metacity)
      # metacity without a session or a compositor; it reads its settings through GSettings, kept
      # in memory so that a run leaves nothing behind.
      GSETTINGS_BACKEND=memory XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" \
        metacity --sm-disable --no-composite >"$scratch/wm.log" 2>&1 &
      ;;
  esac
  wmpid=$!
  # It manages the screen once the root names its check window and states the room it leaves the
  # windows; as for the server, the wait ends at that answer or at the window manager's end. icewm
  # names its check window before its taskbar takes its room, and Qt keeps for good the room it read
  # as it connected where the window manager states it just then.
  for _ in $(seq 12000); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; then
      return 0
    fi
    kill -0 "$wmpid" 2>/dev/null || break
    sleep 0.05
  done
  echo "desktop_session.sh: $wm did not manage the screen" >&2
  cat "$scratch/wm.log" >&2
  # Whether the server on that display still ran, and what it said.
  kill -0 "$xvfb" 2>/dev/null || echo "desktop_session.sh: Xvfb on $DISPLAY had ended" >&2
  sed 's/^/Xvfb: /' "$scratch/xvfb.log" >&2
  return 1
}

started=
for attempt in 1 2 3; do
  if start_desktop; then
    started=1
    break
  fi
  for pid in $wmpid $xvfb; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  wmpid= xvfb=
  echo "desktop_session.sh: starting the desktop again (attempt $((attempt + 1)))" >&2
done
[ -n "$started" ] || exit 2

QT_QPA_PLATFORM=xcb KES_DESKTOP=${wm:-none} "$@" &
cmdpid=$!
wait "$cmdpid"
code=$?
cmdpid=
exit "$code"
