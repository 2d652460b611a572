#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metadata passes the validator that software centres' tools
# use, offline; skipped (77) where appstreamcli is not installed.
#   check_metainfo.sh METAINFO
set -eu
command -v appstreamcli >/dev/null || { echo "appstreamcli is not installed"; exit 77; }
appstreamcli validate --no-net --explain "$1"
