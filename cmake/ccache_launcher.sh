#!/usr/bin/env bash
# Compiler launcher: the compiler cache with keys free of the checkout's folder.
#
# A precompiled header gets a checksum file beside it, which the cache hashes in its place when it
# compiles a user of the header: hashing the header itself (some 200 MB) would cost more than most
# of the compiles it saves, and its bytes name the folder it was built in. The checksum covers
# what the header was made of instead: its compile line and its preprocessed text, both without
# the checkout's folder, so a clone in another folder finds what an earlier build compiled.
src=$1 ccache=$2
shift 2
# The inode cache keeps each file's hash between compiles: every user of a precompiled header
# would otherwise hash all of it again to check the cache's entry.
export CCACHE_BASEDIR="$src" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=16G CCACHE_PCH_EXTSUM=1 CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
"$ccache" "$@" || exit

out= prev=
for arg; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
case $out in
*.gch | *.pch) ;;
*) exit 0 ;;
esac

# The same compile, preprocessing only.
pre=() skip=0
for arg; do
  if [ $skip = 1 ]; then skip=0; continue; fi
  case $arg in
  -o | -MF | -MT | -MQ) skip=1 ;;
  -MD | -MMD | -c) ;;
  *) pre+=("$arg") ;;
  esac
done
sum=$({
  printf '%s\n' "$@" | sed "s|$src|.|g; /\.gch$\|\.pch$\|\.d$/d"
  "${pre[@]}" -E -P
} | sha1sum) || exit
echo "$sum" >"$out.sum.tmp" && mv -f "$out.sum.tmp" "$out.sum"
