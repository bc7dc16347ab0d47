# SPDX-License-Identifier: MIT
# The Windows packages (cpack in a build with a Qt for Windows kit): a zip and an installer, each
# with flipsy2.exe and flipsy-solve.exe, the Qt and MinGW runtime DLLs beside them, the plugins Qt
# loads from the program's folder (the windows platform and the Windows style), and the licences.
# The zip unpacked anywhere starts; the installer files the same into Program Files.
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

# What flipsy2.exe and the two plugins import, but Windows' own DLLs, each with its folder in the
# packages. The kit's DLLs carry their debugging sections (libstdc++ 19 of its 24 MB), which a
# player has no use for; CPack strips only the targets it installs, so the build strips copies.
set(runtime
  bin/Qt6Core.dll . bin/Qt6Gui.dll . bin/Qt6Widgets.dll .
  bin/libstdc++-6.dll . bin/libgcc_s_seh-1.dll . bin/libwinpthread-1.dll .
  plugins/platforms/qwindows.dll platforms plugins/styles/qwindowsvistastyle.dll styles)
set(stripped_runtime "")
while(runtime)
  list(POP_FRONT runtime dll folder)
  cmake_path(GET dll FILENAME name)
  set(stripped ${CMAKE_CURRENT_BINARY_DIR}/runtime/${folder}/${name})
  add_custom_command(OUTPUT ${stripped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/runtime/${folder}
    # strip stamps what it writes with the time, or SOURCE_DATE_EPOCH: 0, as the linker's own
    # programs have it, so that every build strips to the same bytes.
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
            ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${kit}/${dll}
    DEPENDS ${kit}/${dll}
    COMMENT "Stripping ${name}"
    VERBATIM)
  list(APPEND stripped_runtime ${stripped})
  install(FILES ${stripped} DESTINATION ${folder} COMPONENT program)
endwhile()
add_custom_target(flipsy_windows_runtime ALL DEPENDS ${stripped_runtime})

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

# Qt's own catalogues of the languages that the window speaks, for its buttons and menus: Debian's,
# of the kit's Qt version, as .qm files are the same on every platform. The program loads them
# from the folder beside it.
foreach(language IN LISTS FLIPSY_LANGUAGES)
  set(catalogue /usr/share/qt6/translations/qtbase_${language}.qm)
  if(NOT EXISTS ${catalogue})
    message(FATAL_ERROR "packaging: ${catalogue} is missing (scripts/setup.sh --test installs it)")
  endif()
  install(FILES ${catalogue} DESTINATION translations COMPONENT program)
endforeach()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME ${FLIPSY_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "${FLIPSY_VENDOR}")
set(CPACK_PACKAGE_FILE_NAME ${FLIPSY_PACKAGE_NAME}-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
# The installer's name and the zip's folder are set per package (packaging/cpack_options.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack_options.cmake)
configure_file(cpack_options.cmake.in cpack_options.cmake @ONLY)

# The installer: 64-bit (CPack's default one is 32-bit, which Debian's wine64 cannot start, and it
# would file the program under Program Files (x86)), for every user of the machine, with a
# Start-menu shortcut to flipsy2.exe (which sits at the top of the install, not in bin\) and an
# entry in Windows' list of installed apps.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Flipsy)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Flipsy)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Flipsy)
set(CPACK_NSIS_DISPLAY_NAME Flipsy)
set(CPACK_PACKAGE_EXECUTABLES flipsy2 Flipsy)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME flipsy2.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/ui/resources/mainicon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/ui/resources/mainicon.ico)
set(CPACK_NSIS_URL_INFO_ABOUT ${FLIPSY_HOMEPAGE})
set(CPACK_NSIS_HELP_LINK ${FLIPSY_HOMEPAGE})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
include(CPack)
