# SPDX-License-Identifier: MIT
# The zip for Windows (cpack -G ZIP in a build with a Qt for Windows kit): flipsy2.exe with the Qt
# and MinGW runtime DLLs beside it, the plugins Qt loads from the program's folder (the windows
# platform and the Windows style), and the licences of all of it. Unpacked anywhere, it starts.
if(NOT FLIPSY_QT_WINDOWS_KIT)
  message(FATAL_ERROR "packaging: the Windows build of the window needs FLIPSY_QT_WINDOWS_KIT")
endif()
set(kit ${FLIPSY_QT_WINDOWS_KIT})

install(TARGETS flipsy2 RUNTIME DESTINATION . COMPONENT program)
# The command-line solver needs only the MinGW runtime DLLs below; its manual page goes as text.
install(TARGETS flipsy-solve RUNTIME DESTINATION . COMPONENT program)
include(manual_text.cmake)
flipsy_manual_text(${CMAKE_CURRENT_SOURCE_DIR}/flipsy-solve.6 ${CMAKE_CURRENT_BINARY_DIR}/flipsy-solve.txt)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/flipsy-solve.txt DESTINATION . COMPONENT program)
# What flipsy2.exe and the two plugins import, but Windows' own DLLs.
install(FILES
  ${kit}/bin/Qt6Core.dll ${kit}/bin/Qt6Gui.dll ${kit}/bin/Qt6Widgets.dll
  ${kit}/bin/libstdc++-6.dll ${kit}/bin/libgcc_s_seh-1.dll ${kit}/bin/libwinpthread-1.dll
  DESTINATION . COMPONENT program)
install(FILES ${kit}/plugins/platforms/qwindows.dll DESTINATION platforms COMPONENT program)
install(FILES ${kit}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles COMPONENT program)

# Our licence; Qt's (LGPL 3, with Debian's record of its source's copyrights, the kit being built
# from Debian's qt6-base); GCC's runtime (GPL 3 with the runtime library exception) and MinGW-w64's
# (winpthreads), as Debian records them.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT program)
foreach(pair
    "/usr/share/common-licenses/LGPL-3;LGPL-3.txt"
    "/usr/share/common-licenses/GPL-3;GPL-3.txt"
    "/usr/share/doc/libqt6core6/copyright;Qt-copyright.txt"
    "/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright;gcc-runtime-copyright.txt"
    "/usr/share/doc/mingw-w64-x86-64-dev/copyright;mingw-w64-copyright.txt")
  list(GET pair 0 source)
  list(GET pair 1 name)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "packaging: ${source} is missing (scripts/setup.sh installs it)")
  endif()
  install(FILES ${source} DESTINATION licenses RENAME ${name} COMPONENT program)
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${FLIPSY_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The Flipsy authors")
set(CPACK_PACKAGE_FILE_NAME ${FLIPSY_PACKAGE_NAME}-${PROJECT_VERSION}-windows-x86_64)
# One folder in the zip, named as the zip, so that unpacking makes no mess.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
