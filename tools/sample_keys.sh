#!/usr/bin/env bash
# Prints, one per line, the keys `make run` presses in a program before its screenshot:
#   bash tools/sample_keys.sh <app> <copies folder>
set -uo pipefail
copies=$2
# The keys that type a path into a file name field.
type_path() {
  local path=$1 keys="" c i
  for ((i = 0; i < ${#path}; i++)); do
    c=${path:i:1}
    case "$c" in
      /) keys+=" slash" ;; .) keys+=" period" ;; -) keys+=" minus" ;; _) keys+=" underscore" ;;
      *) keys+=" $c" ;;
    esac
  done
  echo "$keys"
}
case "$1" in
  # Every kind folder opened, from the last one up, then the projectile chosen: the category
  # folder on the 20th line opened and its first item selected, so its sheet shows.
  gearsmith) echo End; for _ in $(seq 13); do echo Right Up; done; echo Right
             for _ in $(seq 19); do echo Down; done; echo Right Down ;;
  # The car folder opened and its first car selected, so its sheet shows.
  motorloft) echo Home Right Down ;;
  # The Doors folder (first) opened and its door selected, so the door's sheet shows.
  propwright) echo Home Right Down ;;
  # The first category opened and its first skill selected, so the form shows it.
  knackworks) echo Home Right Down ;;
  # The member list's first sprite chosen.
  packwright) echo Down ;;
  # The open dialog answered with the first sample frame; the settings dialog shows.
  cellweaver) type_path "$copies/sheets/walk000.bmp"; echo Return ;;
  # Load File pressed and the sample picture opened; its palette shows.
  hueboard) echo space; echo shift shift shift shift shift shift shift shift shift shift; type_path "$copies/sheets/hues.bmp"; echo Return ;;
  # The Player section opened and its graphic key selected, so the preview shows.
  tuneloft) echo Down Down Down Right Down ;;
esac
