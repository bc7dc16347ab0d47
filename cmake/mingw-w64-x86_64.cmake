# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, the POSIX-threads flavour (packages
# g++-mingw-w64-x86-64-posix, and wine64 to run what it builds):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DFLIPSY_CORE_ONLY=ON -DFLIPSY_GTEST_SOURCE_DIR=/usr/src/googletest
# With a Qt for Windows kit (an unpacked qt6-mingw folder, see scripts/qt_windows_kit.sh) the
# window and its tests are cross-built too, with Debian's own Qt host tools (qt6-base-dev-tools):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DFLIPSY_QT_WINDOWS_KIT=$HOME/.cache/flipsy/qt6-mingw -DFLIPSY_GTEST_SOURCE_DIR=/usr/src/googletest
# Programs that the build runs (the tests under ctest) run through Wine (cmake/FlipsyWine.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# The compiler checks run in projects of their own, which see only the variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FLIPSY_QT_WINDOWS_KIT)
if(FLIPSY_QT_WINDOWS_KIT)
  # Packages are looked for under the find roots only, so the kit becomes one of them.
  list(APPEND CMAKE_FIND_ROOT_PATH ${FLIPSY_QT_WINDOWS_KIT})
  set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt tools (moc, rcc) are installed")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host Qt's CMake packages")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The core's programs carry MinGW's C++ and thread runtimes, so they start without its DLLs beside
# them. With Qt they share the runtime DLLs that the Qt DLLs need, one C++ runtime in the process.
if(NOT FLIPSY_QT_WINDOWS_KIT)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()
