#!/usr/bin/env bash
# The install_desktop test: a staged install as the desktop sees it. An installed program writes
# no user entry and a build-tree run does not shadow it; without an install the run registers
# itself, and replaces a user entry whose program is gone. The suite's text types are found by
# the desktop's own tools, with text/plain as their parent, and a stronger claim of another
# program on .cfg keeps its files. The installed Tuneloft opens its help file without asking, in
# a window of the class its entry names.
# Usage: check_desktop_install.sh BUILD_DIR SOURCE_DIR; exits 77 (skipped) when a tool is absent.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
skip=77
source "$source/cmake/test_script_helpers.sh"
need_tools update-mime-database xdg-mime gio perl timeout
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

prefix=/opt/kestrion
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$stage$prefix
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$installed"/share/applications/*.desktop || fail "an entry is not valid"
fi
nothing=$work/nothing
mkdir -p "$nothing" "$work/cwd" "$work/run"
chmod 700 "$work/run"
cp "$source/samples/kestrion.cfg" "$source/samples/editor/sample.map" "$work/cwd/"
# xdg-mime asks the desktop's own library (gio), which weighs the claims on an extension as the
# shared MIME database says; the generic answer ignores the weights.
export XDG_CURRENT_DESKTOP=GNOME
unset DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

# Starts PROGRAM with the data folders given, until it has registered (its instance socket is
# there, and registration follows it at once), then ends it as the desktop would.
start() {
  local data_home=$1 data_dirs=$2 program=$3
  local name
  name=$(basename "$program")
  rm -f "$work/run/quillmarsh-$name-"*
  (cd "$work/cwd" && QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$data_home XDG_DATA_DIRS=$data_dirs \
    XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run exec "$program" >/dev/null 2>&1) &
  local pid=$!
  wait_while_running $pid compgen -G "$work/run/quillmarsh-$name-*" >/dev/null || fail "$program did not start"
  sleep 1
  kill -TERM $pid
  wait $pid || true
}

user_entry() { echo "$1/applications/quillmarsh-gearsmith.desktop"; }

# Installed: neither the installed program nor a build-tree run writes anything of the user's.
start "$work/home1" "$installed/share" "$installed/bin/gearsmith"
[ -e "$work/home1" ] && fail "the installed program wrote $(find "$work/home1" -type f)"
start "$work/home2" "$installed/share" "$build/bin/gearsmith"
[ -e "$work/home2" ] && fail "a build-tree run beside an install wrote $(find "$work/home2" -type f)"

# Not installed: the run registers itself.
start "$work/home3" "$nothing" "$build/bin/gearsmith"
grep -qF "Exec=\"$build/bin/gearsmith\"" "$(user_entry "$work/home3")" || fail "no user entry without an install"
# A user entry whose program is gone is replaced; one of a program that is there is kept.
sed -i "s|^Exec=.*|Exec=\"$work/removed/gearsmith\" -shellopen %f|" "$(user_entry "$work/home3")"
start "$work/home3" "$nothing" "$build/bin/gearsmith"
grep -qF "Exec=\"$build/bin/gearsmith\"" "$(user_entry "$work/home3")" || fail "an entry of a removed program stayed"
sed -i "s|^Exec=.*|Exec=\"$installed/bin/gearsmith\" -shellopen %f|" "$(user_entry "$work/home3")"
start "$work/home3" "$nothing" "$build/bin/gearsmith"
grep -qF "Exec=\"$installed/bin/gearsmith\"" "$(user_entry "$work/home3")" || fail "another program's entry was replaced"
# Once the suite is installed, the build's own user entry goes: it would hide the installed one.
sed -i "s|^Exec=.*|Exec=\"$build/bin/gearsmith\" -shellopen %f|" "$(user_entry "$work/home3")"
start "$work/home3" "$installed/share" "$build/bin/gearsmith"
[ -e "$(user_entry "$work/home3")" ] && fail "the build's own user entry still hides the install"

# MIME: the installed types, and another program's stronger claim on .cfg in a folder of its own.
update-mime-database "$installed/share/mime"
other=$work/other
mkdir -p "$other/mime/packages"
cat >"$other/mime/packages/x-other-settings.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-other-settings">
    <comment>Other settings</comment>
    <sub-class-of type="text/plain"/>
    <glob pattern="*.cfg"/>
  </mime-type>
</mime-info>
EOF
update-mime-database "$other/mime"
filetype() { XDG_DATA_HOME=$nothing XDG_DATA_DIRS=$1 xdg-mime query filetype "$work/cwd/$2"; }
[ "$(filetype "$installed/share" kestrion.cfg)" = application/x-quillmarsh-tuneloft-document ] ||
  fail ".cfg is $(filetype "$installed/share" kestrion.cfg)"
[ "$(filetype "$installed/share" sample.map)" = application/x-quillmarsh-editor-document ] ||
  fail ".map is $(filetype "$installed/share" sample.map)"
grep -qx "application/x-quillmarsh-tuneloft-document text/plain" "$installed/share/mime/subclasses" ||
  fail "the configuration type has no parent text/plain"
XDG_DATA_HOME=$nothing XDG_DATA_DIRS=$installed/share perl -MFile::MimeInfo=mimetype_isa \
  -e 'exit !mimetype_isa("application/x-quillmarsh-gearsmith-document", "text/plain")' ||
  fail "the item type is no text/plain"
[ "$(filetype "$installed/share:$other" kestrion.cfg)" = application/x-other-settings ] ||
  fail "the stronger claim on .cfg lost to $(filetype "$installed/share:$other" kestrion.cfg)"
[ "$(filetype "$other:$installed/share" kestrion.cfg)" = application/x-other-settings ] ||
  fail "the stronger claim on .cfg, listed first, lost"

# The installed Tuneloft on a configuration in a folder without help, on a display of its own.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped the Tuneloft window: Xvfb or xdotool is not installed (make deps installs them)"
  exit $skip
fi
start_display 1024x768x24
(cd "$work/cwd" && QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$work/home4 XDG_DATA_DIRS=$installed/share \
  XDG_CONFIG_HOME=$work/config4 XDG_RUNTIME_DIR=$work/run exec "$installed/bin/tuneloft" kestrion.cfg \
  >/dev/null 2>&1) &
tuneloft=$!
class=$(sed -n 's/^StartupWMClass=//p' "$installed/share/applications/quillmarsh-tuneloft.desktop")
[ -n "$class" ] || fail "Tuneloft's entry names no window class"
timeout 20 xdotool search --sync --onlyvisible --class "^$class\$" >/dev/null ||
  fail "no window of class $class"
sleep 1
if xdotool search --onlyvisible --name "Please locate" >/dev/null; then
  fail "the installed Tuneloft asked for its help file"
fi
timeout 20 xdotool search --sync --onlyvisible --name "kestrion.cfg" >/dev/null || fail "no Tuneloft window"
kill -TERM $tuneloft
wait $tuneloft || true
echo "the staged install: no user entry shadows it; types found; Tuneloft has its help"
