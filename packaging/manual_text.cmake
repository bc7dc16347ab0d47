# SPDX-License-Identifier: MIT
# Manual pages as plain text for the Windows zip, which has no man: set by groff as man would
# set them, in ASCII without the overstrikes of bold and underline, with Windows line ends.
find_program(FLIPSY_GROFF groff REQUIRED)

# Writes the page source as text into output, when configuring, as the Debian install's pages are.
function(flipsy_manual_text source output)
  execute_process(COMMAND ${FLIPSY_GROFF} -man -Tascii -P-cbou INPUT_FILE ${source}
                  OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE errors)
  if(NOT rc EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "packaging: groff could not set ${source}: ${rc} ${errors}")
  endif()
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${output} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
