# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, the POSIX-threads flavour (packages
# g++-mingw-w64-x86-64-posix, and wine64 to run what it builds):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DFLIPSY_CORE_ONLY=ON -DFLIPSY_GTEST_SOURCE_DIR=/usr/src/googletest
# Where wine64 is installed, programs the build runs (the tests under ctest) run through it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry MinGW's C++ and thread runtimes, so they start without its DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(FLIPSY_WINE64 NAMES wine64 PATHS /usr/lib/wine)
if(FLIPSY_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FLIPSY_WINE64})
endif()
