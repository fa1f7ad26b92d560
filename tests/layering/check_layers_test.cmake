# Runs the layering check over a small tree that breaks each rule once and keeps to it
# elsewhere, and compares the includes it reports with the ones that break a rule.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DTESSALINE_ROOT=${TREE} -P ${CHECK}
  RESULT_VARIABLE _result
  OUTPUT_VARIABLE _out
  ERROR_VARIABLE _err)
if(_result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with upward includes:\n${_err}")
endif()

string(REGEX MATCHALL "[^\n]*: [a-z]+/ includes [^\n]*" _reported "${_err}")
set(_found "")
foreach(_line IN LISTS _reported)
  string(REGEX REPLACE ":.*$" "" _file "${_line}")
  string(REGEX REPLACE "^.* includes ([^ ,;]+).*$" "\\1" _path "${_line}")
  list(APPEND _found "${_file} ${_path}")
endforeach()
list(SORT _found)

set(_expected
  "glossmere/src/x.cc text/gbk_text.h"
  "host/host.cc run/worker.h"
  "src/platform/angled.cc rules/rule_records.h"
  "src/rules/sibling.cc report/change_report.h"
  "src/text/upward.h convert/transforms.h")
if(NOT _found STREQUAL _expected)
  string(REPLACE ";" "\n  " _f "${_found}")
  string(REPLACE ";" "\n  " _e "${_expected}")
  message(FATAL_ERROR "reported:\n  ${_f}\nexpected:\n  ${_e}\nfull output:\n${_err}")
endif()
