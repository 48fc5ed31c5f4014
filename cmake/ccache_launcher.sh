#!/bin/sh
# Compiler launcher: the compiler cache with keys free of the checkout's folder. A precompiled
# header gets a checksum file beside it, which the cache hashes in its place: hashing the header
# itself (some 200 MB) would cost more than most compiles it saves.
src=$1 ccache=$2
shift 2
export CCACHE_BASEDIR="$src" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=16G CCACHE_PCH_EXTSUM=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
"$ccache" "$@" || exit
out=
for arg; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
case $out in
*.gch | *.pch)
  sum=$(sha1sum <"$out") || exit
  echo "$sum" >"$out.sum.tmp" && mv -f "$out.sum.tmp" "$out.sum"
  ;;
esac
