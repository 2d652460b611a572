#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry passes desktop-file-validate, which reports every
# warning and error on its output; skipped (77) where it is not installed.
#   check_desktop_entry.sh DESKTOP_FILE
set -eu
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is not installed"; exit 77; }
out=$(desktop-file-validate "$1" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "$out"; exit 1; }
