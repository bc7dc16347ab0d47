# SPDX-License-Identifier: MIT
# How every target of the project is compiled and linked: the language, the default build type,
# link-time optimisation, the sanitizers and the hardening of what ships.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
get_property(flipsy_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT flipsy_multi_config AND NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# The search's hot path crosses several small files; link-time optimisation inlines across them.
include(CheckIPOSupported)
check_ipo_supported(RESULT ipo_supported OUTPUT ipo_message LANGUAGES CXX)
if(ipo_supported AND NOT FLIPSY_SANITIZE)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
endif()
if(FLIPSY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Hardening: what ships is built as Debian builds its packages (dpkg-buildflags with
# hardening=+all): checked libc calls, stack canaries, and relocations all resolved at start-up
# and then made read-only. The program is position-independent by the compiler's default on
# Debian, with Qt's own -fPIC; no -fPIE at link: with link-time optimisation it lets the program
# copy Qt's meta-objects (copy relocations), and Qt then crashes. The flags are the GNU linker's
# and glibc's, so other platforms (the Windows cross build) keep their own defaults.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT FLIPSY_SANITIZE)
  add_compile_options("$<$<CONFIG:Release>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
                      "$<$<CONFIG:Release>:-fstack-protector-strong>")
  add_link_options("$<$<CONFIG:Release>:-Wl,-z,relro,-z,now>")
endif()

# The GNU linker stamps each Windows program with the time of its link, and no two builds would
# make the same program.
if(MINGW)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
