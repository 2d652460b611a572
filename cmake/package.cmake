# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a Debian package of exactly what `cmake --install`
# installs, made by CPack's DEB generator (cpack -G DEB in the build folder).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zandrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zandrel team")
set(CPACK_PACKAGE_CONTACT "Zandrel maintainers <maintainers@users.noreply.c-seed-b0b9479c.example>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "career game of magic duel tournaments")
# CPack indents these lines and marks the blank one as Debian's format asks.
set(CPACK_PACKAGE_DESCRIPTION [=[
The Zandrel Championships is a single-player career game of magic duels.
You create a mage and lead it through endless seasons of knock-out
tournaments against 127 computer mages, ranked by the points won in the
last thirty tournaments.

In a duel two mages take turns to attack and to defend with spells of fire,
water, ground and air; matches give experience, tournaments give ranking
points and prize money for potions and new spells.]=])

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian keeps the programs of games in /usr/games (the data stays in
# /usr/share/zandrel, which is ../share/zandrel from there too).
set(CPACK_CUSTOM_INSTALL_VARIABLES "ZANDREL_PROGRAM_DIR=games")
# Packaged folders are world-readable whatever the umask of the one who
# builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binary (dpkg-shlibdeps); the font that the game
# draws its texts with is not a library, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own translations give the standard dialogs' buttons in the player's
# language; without them those buttons stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
