#!/usr/bin/env bash
# Prints, one per line, the keys `make run` presses in a program before its screenshot.
set -uo pipefail
case "$1" in
  # Every kind folder opened, from the last one up, then the projectile chosen: the category
  # folder on the 20th line opened and its first item selected, so its sheet shows.
  gearsmith) echo End; for _ in $(seq 13); do echo Right Up; done; echo Right
             for _ in $(seq 19); do echo Down; done; echo Right Down ;;
  # The first category opened and its first skill selected, so the form shows it.
  knackworks) echo Home Right Down ;;
  # The member list's first sprite chosen.
  packwright) echo Down ;;
esac
