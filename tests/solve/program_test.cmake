# SPDX-License-Identifier: MIT
# Runs the built flipsy-solve for each case below and checks its exit status, its stdout and its
# stderr. cmake -DPROGRAM=path [-DEMULATOR=a|b] -P program_test.cmake

string(REPLACE "|" ";" emulator "${EMULATOR}")
# A bracket of its own would join list items (CMake pairs brackets when it splits a list).
set(usage "usage: flipsy-solve .--window")
# Each case: the arguments (separated by commas), the exit status, a pattern for stdout and one
# for stderr ("^$" for nothing).
set(cases
  "10,2" 0 "^Solution found in 5 steps\nCoins to flip: \\(1,2\\),\\(3,4\\),\\(5,6\\),\\(7,8\\),\\(9,10\\),\n$" "^$"
  "10,9" 0 "^Solution found in 10 steps\nCoins to flip: (\\([0-9,]+\\),)+\n$" "^$"
  "30,29" 0 "^Solution found in 30 steps\n" "^$"
  "7,2" 1 "^No solution: .* an odd number, never reach 0\\.\n$" "^$"
  "--window,10,2" 1 "^No solutions found in the first 100,000 arrangements\n$" "^$"
  "--window,--first,10,7,5" 0 "^(Solution found in 3 steps\nCoins to flip: [^\n]+\n)+$" "^$"
  "7x,2" 2 "^$" "^flipsy-solve: N must be [^\n]+ not '7x'\n${usage}[^\n]*\n$"
  "--,5,3" 0 "^Solution found in 3 steps\n" "^$"
  "--,-1,3" 2 "^$" "^flipsy-solve: N must be [^\n]+ not '-1'\n${usage}[^\n]*\n$"
  "--from,TTTTTHH,5" 0 "^Solution found in 2 steps\nCoins to flip: \\(1,2,3,4,6\\),\\(1,2,3,4,7\\),\n$" "^$"
  "--from,TTT,2" 0 "^Solution found in 0 steps\nCoins to flip: \n$" "^$"
  "--from,HTT,2" 1 "^No solution: .* the 1 head of the row, an odd number, never reach 0\\.\n$" "^$"
  "--from,hT,1" 2 "^$" "^flipsy-solve: ROW must be [^\n]+ not 'hT'\n${usage}[^\n]*\n$"
  "--version" 0 "^flipsy-solve \\(Flipsy\\) [0-9.]+\n$" "^$"
)

set(failures "")
list(LENGTH cases length)
math(EXPR last "${length} - 1")
foreach(at RANGE 0 ${last} 4)
  math(EXPR at_status "${at} + 1")
  math(EXPR at_out "${at} + 2")
  math(EXPR at_err "${at} + 3")
  list(GET cases ${at} arguments)
  list(GET cases ${at_status} status)
  list(GET cases ${at_out} out_pattern)
  list(GET cases ${at_err} err_pattern)
  string(REPLACE "," ";" argument_list "${arguments}")
  execute_process(COMMAND ${emulator} ${PROGRAM} ${argument_list}
                  RESULT_VARIABLE got_status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  # The Windows program ends its lines as Windows does.
  string(REPLACE "\r\n" "\n" out "${out}")
  string(REPLACE "\r\n" "\n" err "${err}")
  set(problem "")
  if(NOT got_status STREQUAL status)
    string(APPEND problem " exit status ${got_status}, not ${status};")
  endif()
  if(NOT out MATCHES "${out_pattern}")
    string(APPEND problem " stdout does not match ${out_pattern};")
  endif()
  if(NOT err MATCHES "${err_pattern}")
    string(APPEND problem " stderr does not match ${err_pattern};")
  endif()
  if(problem)
    string(APPEND failures "flipsy-solve ${arguments}:${problem}\n--- stdout:\n${out}--- stderr:\n${err}\n")
  else()
    message(STATUS "flipsy-solve ${arguments}: exit status ${status} as it should")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
