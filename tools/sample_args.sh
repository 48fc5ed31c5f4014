#!/usr/bin/env bash
# Prints, one per line, the arguments that start a program on the bundled samples:
#   bash tools/sample_args.sh <root> <app>
set -uo pipefail
root=$1; app=$2
samples="$root/samples"
case "$app" in
  gearsmith) printf '%s\n' "$samples/kestrion.itm" "-blob:$samples/blobs" ;;
  motorloft) printf '%s\n' "$samples/kestrion.veh" "-blob:$samples/blobs" ;;
  propwright) printf '%s\n' "$samples/kestrion.lio" "-blob:$samples/blobs" ;;
  knackworks) printf '%s\n' "$samples/kestrion.rpg" "-blob:$samples/blobs" ;;
  tuneloft) printf '%s\n' "$samples/kestrion.cfg" ;;
  packwright) printf '%s\n' "$samples/blobs/vehicles.blo" ;;
  spriteforge) printf '%s\n' "$samples/sheets/turret.cfs" ;;
  editor) printf '%s\n' "$samples/editor/sample.map" ;;
esac
