# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what `cmake --install` installed, as listed in the install manifest
# that it leaves in the build folder (`make uninstall` keeps a copy of its
# own, out of CPack's reach):
#   cmake -D MANIFEST=<build>/install_manifest.txt -P cmake/uninstall.cmake
# The manifest names the files without DESTDIR; an installation staged with
# DESTDIR is removed with the same DESTDIR in the environment.
# Then the game's own folders (share/zandrel/..., share/doc/zandrel,
# lib/zandrel) go too, once empty; shared folders such as bin/ or share/applications stay, even
# when empty, for they may have been there before.

if(NOT MANIFEST)
  message(FATAL_ERROR "uninstall: say which install manifest to read (-D MANIFEST=...)")
endif()
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "uninstall: ${MANIFEST} does not exist: nothing was installed from this build folder")
endif()

file(STRINGS "${MANIFEST}" installed)
set(removed 0)
foreach(file IN LISTS installed)
  set(file "$ENV{DESTDIR}${file}")
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    file(REMOVE "${file}")
    math(EXPR removed "${removed} + 1")
  else()
    message(STATUS "uninstall: already gone: ${file}")
  endif()
  # Climb the game's own folders while they are empty (rmdir leaves a
  # folder that still holds anything).
  get_filename_component(folder "${file}" DIRECTORY)
  while(folder MATCHES "/(share/(doc/)?|lib/)zandrel(/[^/]+)*$")
    execute_process(COMMAND rmdir "${folder}" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
      break()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
message(STATUS "uninstall: removed ${removed} files listed in ${MANIFEST}")
