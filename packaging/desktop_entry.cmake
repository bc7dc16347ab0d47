# SPDX-License-Identifier: MIT
# Writes the desktop entry for a program at a given path, when configuring (the package's) and
# when installing (an install with a prefix, whose path is known only then).

# GLib drops an entry whose program is not on the PATH, so Exec and TryExec name it by its full
# path. Exec takes it as one argument, quoted where it holds a reserved character, with the
# quote's own specials escaped; both are then strings, where a backslash is written twice.
function(flipsy_desktop_entry template output app_id program)
  if(program MATCHES "[\n\r\t]" OR NOT program MATCHES "^/")
    message(FATAL_ERROR "packaging: a desktop entry cannot start '${program}'")
  endif()
  set(exec "${program}")
  if(exec MATCHES "[ \"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
  endif()
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "%" "%%" exec "${exec}")
  string(REPLACE "\\" "\\\\" try_exec "${program}")
  set(FLIPSY_APP_ID ${app_id})
  set(flipsy_exec "${exec}")
  set(flipsy_try_exec "${try_exec}")
  configure_file(${template} ${output} @ONLY)
endfunction()
