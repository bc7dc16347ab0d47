# SPDX-License-Identifier: MIT
# What the Qt tests of a directory need when they run under Wine: the Wine session, Qt's windows
# platform on the session's X server rather than offscreen (which has no fonts on Windows), one
# test at a time on that screen (each window takes the focus), and the tests that cannot hold
# there skipped by name.

# Tests that cannot hold under Wine: each ctest name followed by why. They run everywhere else;
# under Wine they print the reason and count as skipped.
set(flipsy_wine_skips
  scaling_test_factor1.5
  "its coin places are those of a 96-dpi screen under the factor, and Wine's screen has 120 dpi"
  scaling_test_factor2
  "its coin places are those of a 96-dpi screen under the factor, and Wine's screen has 120 dpi"
  looks_test_qt6ct_darker "qt6ct's colour schemes are a Linux desktop's, and Windows has no such plugin"
  looks_test_adwaita_dark "the Adwaita styles are a Linux desktop's, and Windows has no such plugin"
  looks_test_adwaita_highcontrast_inverse
  "the Adwaita styles are a Linux desktop's, and Windows has no such plugin"
)

# Call at the end of a directory's CMakeLists.txt, after its add_test calls.
function(flipsy_tests_under_wine)
  if(NOT FLIPSY_WINE_SESSION)
    return()
  endif()
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} ENVIRONMENT environment)
    if(NOT environment)
      set(environment "")
    endif()
    list(TRANSFORM environment REPLACE "^QT_QPA_PLATFORM=offscreen$" "QT_QPA_PLATFORM=windows")
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK flipsy_wine_display)
    list(APPEND environment FLIPSY_WINE_QT_TEST=1)
    list(FIND flipsy_wine_skips ${test} at)
    if(at GREATER -1)
      math(EXPR at "${at} + 1")
      list(GET flipsy_wine_skips ${at} reason)
      # tests/windows/wine_run.sh prints it and ends with 77.
      list(APPEND environment "FLIPSY_WINE_SKIP=${reason}")
      message(STATUS "Under Wine, ${test} is skipped: ${reason}")
    endif()
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "${environment}"
      FIXTURES_REQUIRED flipsy_wine
      SKIP_RETURN_CODE 77)
  endforeach()
endfunction()
