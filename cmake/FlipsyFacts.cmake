# SPDX-License-Identifier: MIT
# The project's facts, each stated once: names, the site, where the package files things, the
# copyright holder and licence text from LICENSE, and the version header made from
# project(VERSION). The code gets them through ui/flipsy_config.h.in and flipsy_version.h,
# packaging through these variables.

# Reverse-DNS name of the project's site: the desktop entry, icon and metainfo are filed under
# it, and the program gives it as its desktop file name.
set(FLIPSY_APP_ID org.example.flipsy)
# The web site that the window's credit line names and opens; the package's homepage.
set(FLIPSY_HOMEPAGE https://flipsy.example.org/)
set(FLIPSY_PACKAGE_NAME flipsy)
# Where the Debian package files the program and its documents, relative to /usr; an install with
# a prefix keeps the program in bin/ (packaging/).
include(GNUInstallDirs)
set(FLIPSY_PACKAGE_GAMESDIR games)
set(FLIPSY_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${FLIPSY_PACKAGE_NAME})
if(NOT FLIPSY_HOMEPAGE MATCHES "^https://([^/]+)/$")
  message(FATAL_ERROR "FLIPSY_HOMEPAGE must be an https address of a site's root, ending in /")
endif()
set(FLIPSY_HOMEPAGE_HOST ${CMAKE_MATCH_1})
set(FLIPSY_VENDOR "The Flipsy authors")
# The copyright holder and the licence's text, from LICENSE: the Debian package's copyright file and
# the Windows program's version information state them.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE flipsy_license)
if(NOT flipsy_license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
  message(FATAL_ERROR "LICENSE is not the MIT license with one copyright line")
endif()
set(FLIPSY_COPYRIGHT ${CMAKE_MATCH_1})
set(FLIPSY_LICENSE_TEXT ${CMAKE_MATCH_2})

# Where the site serves the repository's files as committed, so that the metainfo's screenshot is
# the one in docs/ that the README shows, and never a copy that goes stale.
set(FLIPSY_SOURCE_FILES_URL ${FLIPSY_HOMEPAGE}raw/main/)

# The version for the code: flipsy2 and its resources, flipsy-solve and their tests.
configure_file(${CMAKE_CURRENT_LIST_DIR}/flipsy_version.h.in
               ${PROJECT_BINARY_DIR}/include/flipsy_version.h @ONLY)
add_library(flipsy_version INTERFACE)
target_include_directories(flipsy_version INTERFACE ${PROJECT_BINARY_DIR}/include)
