# SPDX-License-Identifier: MIT
# Runs the cross-built Windows programs under Wine (ctest's tests, GoogleTest's listing of them)
# through tests/windows/wine_run.sh, in a Wine prefix of the build's own (wine/prefix). Included
# from the top level before any target is made, as targets take the emulator when they are made.
find_program(FLIPSY_WINE64 NAMES wine64 PATHS /usr/lib/wine)
find_program(FLIPSY_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine)
if(NOT FLIPSY_WINE64 OR NOT FLIPSY_WINESERVER)
  message(STATUS "No wine64: the Windows programs build, but ctest cannot run them")
  return()
endif()
set(FLIPSY_WINE_SESSION ${PROJECT_BINARY_DIR}/wine)
# Every test that runs under Wine needs the session that tests/ sets up as a fixture: the fuzz
# harnesses' replays in fuzz/ as much as the tests in tests/.
set(flipsy_windows_test_properties FIXTURES_REQUIRED flipsy_wine)
# The shell-quoted settings that wine_run.sh and wine_session.sh read.
file(CONFIGURE OUTPUT ${FLIPSY_WINE_SESSION}/settings CONTENT [[
wine64='@FLIPSY_WINE64@'
wineserver='@FLIPSY_WINESERVER@'
kit='@FLIPSY_QT_WINDOWS_KIT@'
]] @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${PROJECT_SOURCE_DIR}/tests/windows/wine_run.sh ${FLIPSY_WINE_SESSION})
