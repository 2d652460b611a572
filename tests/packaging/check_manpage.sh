#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page formats without a single warning from man (or groff), and
# describes every option that `zandrel --help` lists, so that a new option
# cannot be left out of it. Skipped (77) where neither formatter is there.
#   check_manpage.sh MANPAGE PROGRAM
set -eu
page=$1 program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if command -v man >/dev/null; then
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/text" 2>"$work/warnings"
elif command -v groff >/dev/null; then
  groff -man -ww -Tutf8 "$page" >"$work/text" 2>"$work/warnings"
else
  echo "neither man nor groff is installed"
  exit 77
fi
if [ -s "$work/warnings" ]; then
  cat "$work/warnings"
  exit 1
fi

status=0
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES; do
  grep -q "^$section\$" "$work/text" || { echo "no $section section"; status=1; }
done
# The options are the words "  --name" that start the lines of the help.
"$program" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p' >"$work/options"
[ -s "$work/options" ] || { echo "\`$program --help\` lists no options"; exit 1; }
while read -r option; do
  grep -q -- "^       $option\\b" "$work/text" || { echo "the manual page does not describe $option"; status=1; }
done <"$work/options"
exit $status
