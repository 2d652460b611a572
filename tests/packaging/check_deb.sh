#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of this build folder as `make package` does
# (cpack -G DEB), and looks into it: the program and its data, the desktop
# entry, the AppStream metadata, the icons, the manual page and the
# copyright are in it; the control fields say what a distribution needs;
# the packaged program runs; lintian finds no error (its warnings are shown
# in the test's output). Skipped (77) without dpkg-deb and dpkg-shlibdeps.
#   check_deb.sh BUILD_DIR APP_ID VERSION
set -eu
build=$1 id=$2 version=$3
for tool in dpkg-deb dpkg-shlibdeps cpack; do
  command -v $tool >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
manifest=$build/install_manifest.txt
# CPack installs through the build folder's install script, which rewrites
# its install manifest; whatever a person's own install left there is put
# back afterwards.
[ -f "$manifest" ] && cp "$manifest" "$work/manifest.before"
restore() {
  if [ -f "$work/manifest.before" ]; then cp "$work/manifest.before" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
deb=$(ls "$work"/out/zandrel_"$version"_*.deb)
echo "built $(basename "$deb"), $(wc -c <"$deb") bytes"

status=0
fail() { echo "$*"; status=1; }

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"
for path in \
  /usr/games/zandrel /usr/lib/zandrel/libzandrel_sound.so /usr/lib/zandrel/libzandrel_career_record.so \
  /usr/share/zandrel/sounds/klick.wav /usr/share/zandrel/sounds/start.wav \
  /usr/share/zandrel/help/game.html /usr/share/zandrel/help/spellbook.html \
  /usr/share/zandrel/translations/zandrel_de.qm /usr/share/zandrel/translations/zandrel_fr.qm \
  /usr/share/zandrel/translations/zandrel_es.qm \
  /usr/share/applications/$id.desktop \
  /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/48x48/apps/$id.png \
  /usr/share/icons/hicolor/256x256/apps/$id.png \
  /usr/share/man/man6/zandrel.6.gz \
  /usr/share/doc/zandrel/copyright /usr/share/doc/zandrel/changelog.gz
do
  grep -qx "$path" "$work/contents" || fail "not in the package: $path"
done
# Nothing of the developers' build travels with the game.
if grep -E '_test$|_bench$|picturegen|soundgen|/include/|\.a$' "$work/contents"; then
  fail "the package holds files of the build's tools or tests (above)"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zandrel ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the build's is $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
case "$(field Maintainer)" in *"<"*@*">") ;; *) fail "Maintainer: $(field Maintainer)" ;; esac
case "$(field Depends)" in *libqt6gui6*fonts-liberation* | *fonts-liberation*libqt6gui6*) ;;
  *) fail "Depends (from the binary, and the font): $(field Depends)" ;; esac
# The plugins' libraries are found in them too: the sound server's client
# library for the sound output, Qt Charts for the career record.
for library in libpulse0 libqt6charts6; do
  case "$(field Depends)" in *"$library "* | *"$library," | *"$library") ;;
    *) fail "Depends does not name $library (the plugins' libraries): $(field Depends)" ;; esac
done
[ "$(field Description | wc -l)" -ge 3 ] || fail "Description has no long text: $(field Description)"

# The packaged program is whole: it starts and names its version.
dpkg-deb -x "$deb" "$work/root"
[ "$("$work/root/usr/games/zandrel" --version | head -n 1)" = "zandrel $version" ] || fail "the packaged program does not run"

if command -v lintian >/dev/null; then
  # Lintian would rather not run as root; it warns and goes on.
  lintian --fail-on error --display-info "$deb" || fail "lintian reports errors (E: above)"
else
  echo "lintian is not installed: the package was not checked with it"
fi
exit $status
