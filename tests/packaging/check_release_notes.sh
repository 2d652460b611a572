#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The newest release in the AppStream metadata and the newest entry of the
# package's changelog are this build's version: a new version needs both.
#   check_release_notes.sh METAINFO CHANGELOG VERSION
set -eu
metainfo=$1 changelog=$2 version=$3

release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
entry=$(sed -n '1s/^zandrel (\([^)]*\)).*/\1/p' "$changelog")
status=0
if [ "$release" != "$version" ]; then
  echo "the newest release in $metainfo is \"$release\", the build's version is \"$version\""
  status=1
fi
if [ "$entry" != "$version" ]; then
  echo "the newest entry of $changelog is \"$entry\", the build's version is \"$version\""
  status=1
fi
exit $status
