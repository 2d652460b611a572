#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into an empty prefix puts the program, its plugins, its
# data and what desktops read in their places; the installed program,
# started from /, finds its data; and the uninstall script takes every
# installed file away again, the game's own folders with them, from a
# DESTDIR stage too.
#   check_install.sh SOURCE_DIR BUILD_DIR APP_ID
set -eu
source=$1 build=$2 id=$3
work=$(mktemp -d)
manifest=$build/install_manifest.txt
# This check installs from the developers' build folder; whatever manifest
# a person's own install left there is put back afterwards.
[ -f "$manifest" ] && cp "$manifest" "$work/manifest.before"
restore() {
  if [ -f "$work/manifest.before" ]; then cp "$work/manifest.before" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT

prefix=$work/prefix
mkdir "$prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

status=0
fail() { echo "$*"; status=1; }
for path in \
  bin/zandrel lib/zandrel/libzandrel_sound.so lib/zandrel/libzandrel_career_record.so \
  share/zandrel/sounds/klick.wav share/zandrel/help/game.html share/zandrel/help/spellbook.html \
  share/zandrel/translations/zandrel_de.qm share/zandrel/translations/zandrel_fr.qm share/zandrel/translations/zandrel_es.qm \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/man/man6/zandrel.6.gz share/doc/zandrel/copyright share/doc/zandrel/changelog.gz
do
  [ -f "$prefix/$path" ] || fail "not installed: $path"
done
# Each translation's help pages, in the folder named by its language.
for page in "$source"/data/help/*/*.html; do
  [ -e "$page" ] || continue
  path=share/zandrel/help/${page#"$source"/data/help/}
  [ -f "$prefix/$path" ] || fail "not installed: $path"
done

# The desktop entry, the metadata and the icon agree with each other.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree finds faults (above)"
fi

# The installed program, started from /, opens its sounds in the prefix's
# share/zandrel (strace watches which files it opens: a sound it cannot
# find is silent, not an error).
watched=yes
if command -v strace >/dev/null; then
  printf 'newgame standard Ann\nclick 300 520\n' >"$work/script"
  mkdir "$work/config"
  # LeakSanitizer cannot work under strace: a sanitized build looks for
  # leaks everywhere else.
  (cd / && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -e trace=openat -e status=successful -o "$work/trace" \
    "$prefix/bin/zandrel" --script "$work/script" --seed 5 >"$work/log") || fail "the installed program failed"
  for sound in start.wav klick.wav; do
    grep -q "\"$prefix/share/zandrel/sounds/$sound\"" "$work/trace" ||
      fail "the installed program, started from /, did not open share/zandrel/sounds/$sound"
  done
else
  watched=no
fi

cmake -D MANIFEST="$manifest" -P "$source/cmake/uninstall.cmake" >"$work/uninstall.log"
left=$(cd "$prefix" && find . -type f -o -type l)
[ -z "$left" ] || fail "left after uninstalling: $left"
for folder in share/zandrel share/doc/zandrel lib/zandrel; do
  [ ! -e "$prefix/$folder" ] || fail "left after uninstalling: the folder $folder"
done
# A staged installation (DESTDIR, as packagers make them) is removed from
# the same stage: the manifest names the files without it.
DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/zandrel-staged >"$work/install.log"
DESTDIR="$work/stage" cmake -D MANIFEST="$manifest" -P "$source/cmake/uninstall.cmake" >"$work/uninstall.log"
left=$(find "$work/stage" -type f)
[ -z "$left" ] || fail "left in the stage after uninstalling with the same DESTDIR: $left"

if [ $status -eq 0 ] && [ $watched = no ]; then
  echo "strace is not installed: where the installed program looks for its data was not checked"
  exit 77
fi
exit $status
