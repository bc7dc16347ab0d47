# SPDX-License-Identifier: MIT
# Guards on the Qt for Windows kit (FLIPSY_QT_WINDOWS_KIT): a kit handed to a build folder is
# used, or the configure stops, and a build folder keeps the kit it was made with.

# A folder made without the toolchain, or for the core alone, would otherwise build without the kit
# and make no packages.
if(FLIPSY_QT_WINDOWS_KIT)
  if(NOT (CMAKE_CROSSCOMPILING AND WIN32))
    message(FATAL_ERROR "FLIPSY_QT_WINDOWS_KIT is set, but ${PROJECT_BINARY_DIR} builds for "
      "${CMAKE_SYSTEM_NAME}: it was made without the Windows toolchain, which is read only when a "
      "build folder is made. Make a new folder with "
      "-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DFLIPSY_QT_WINDOWS_KIT=...")
  endif()
  if(FLIPSY_CORE_ONLY)
    message(FATAL_ERROR "FLIPSY_QT_WINDOWS_KIT is set, but FLIPSY_CORE_ONLY=ON builds no window "
      "(${PROJECT_BINARY_DIR} keeps it from an earlier configure): add -DFLIPSY_CORE_ONLY=OFF")
  endif()
endif()
# The kit's Qt packages stay in the cache: another kit needs another build folder.
if(DEFINED CACHE{FLIPSY_QT_WINDOWS_KIT_OF_BUILD}
   AND NOT "${FLIPSY_QT_WINDOWS_KIT}" STREQUAL "${FLIPSY_QT_WINDOWS_KIT_OF_BUILD}")
  message(FATAL_ERROR "${PROJECT_BINARY_DIR} was made with the Qt for Windows kit "
    "\"${FLIPSY_QT_WINDOWS_KIT_OF_BUILD}\", not \"${FLIPSY_QT_WINDOWS_KIT}\": "
    "make a new build folder")
endif()
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(FLIPSY_QT_WINDOWS_KIT_OF_BUILD "${FLIPSY_QT_WINDOWS_KIT}" CACHE INTERNAL
      "The Qt for Windows kit that the build folder was made with")
endif()
