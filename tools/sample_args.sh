#!/usr/bin/env bash
# Prints, one per line, the arguments that start a program on the copies of the samples:
#   bash tools/sample_args.sh <copies folder> <app>
set -uo pipefail
copies=$1; app=$2
case "$app" in
  gearsmith) printf '%s\n' "$copies/kestrion.itm" "-blob:$copies/blobs" ;;
  motorloft) printf '%s\n' "$copies/kestrion.veh" "-blob:$copies/blobs" ;;
  propwright) printf '%s\n' "$copies/kestrion.lio" "-blob:$copies/blobs" ;;
  knackworks) printf '%s\n' "$copies/kestrion.rpg" "-blob:$copies/blobs" ;;
  tuneloft) printf '%s\n' "$copies/kestrion.cfg" ;;
  packwright) printf '%s\n' "$copies/blobs/vehicles.blo" ;;
  spriteforge) printf '%s\n' "$copies/sheets/turret.cfs" ;;
  editor) printf '%s\n' "$copies/editor/sample.map" ;;
esac
