# SPDX-License-Identifier: MIT
# The project's warning flags, in one interface target that every target of ours links PRIVATE, so
# that they reach our own sources and never a user of the libraries or a third-party build.
add_library(flipsy_warnings INTERFACE)
if(MSVC)
  # C4242 and C4254 are the narrowing conversions that /W4 leaves off.
  target_compile_options(flipsy_warnings INTERFACE /W4 /permissive- /w14242 /w14254
                         $<$<BOOL:${FLIPSY_WERROR}>:/WX>)
else()
  target_compile_options(flipsy_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                         $<$<BOOL:${FLIPSY_WERROR}>:-Werror>)
  # Clang's -Wconversion takes in -Wsign-conversion, which GCC's leaves out for C++; without it
  # both compilers check the same narrowing, and an int32_t index into a vector needs no cast.
  # Qt Test's QSKIP(message) leaves a variadic macro's optional arguments out, which C++17
  # allows only as the extension that Clang's -Wpedantic reports.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(flipsy_warnings INTERFACE
                           -Wno-sign-conversion -Wno-gnu-zero-variadic-macro-arguments)
  endif()
  # GCC's own manual warns that its sanitizers make -Wmaybe-uninitialized report what cannot
  # happen (it does so inside libstdc++'s <regex>); the build without them still checks it.
  if(FLIPSY_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(flipsy_warnings INTERFACE -Wno-maybe-uninitialized)
  endif()
endif()

# Fails the configure when a target built from this project's sources does not link
# flipsy_warnings, so that no new target slips past the flags.
function(flipsy_check_warnings_everywhere)
  set(missing "")
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdir} NORMALIZE ours)
      if(ours)
        list(APPEND dirs ${subdir})
      endif()
    endforeach()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        get_target_property(libs ${target} LINK_LIBRARIES)
        if(NOT "flipsy_warnings" IN_LIST libs)
          list(APPEND missing ${target})
        endif()
      endif()
    endforeach()
  endwhile()
  if(missing)
    message(FATAL_ERROR "These targets do not link flipsy_warnings: ${missing}")
  endif()
endfunction()
