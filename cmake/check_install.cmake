# Installs the build at BUILD into a fresh PREFIX and checks that the installed program folder
# holds exactly the files of the build's program folder BIN (change reports aside), and that
# its GlossmereDicts.ini names the installed dictionaries.
#   cmake -DBUILD=build -DBIN=build/bin -DPREFIX=build/install-check -P cmake/check_install.cmake
foreach(_var BUILD BIN PREFIX)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "check_install.cmake needs -D${_var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE _result OUTPUT_QUIET)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} --prefix ${PREFIX} failed")
endif()

function(program_files folder out)
  file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  list(FILTER _files EXCLUDE REGEX "^Reports/")
  list(SORT _files)
  set(${out} "${_files}" PARENT_SCOPE)
endfunction()

program_files(${BIN} _built)
program_files(${PREFIX} _installed)
if(NOT _built STREQUAL _installed)
  set(_missing ${_built})
  list(REMOVE_ITEM _missing ${_installed})
  set(_extra ${_installed})
  list(REMOVE_ITEM _extra ${_built})
  message(FATAL_ERROR "installed folder differs from ${BIN}: missing [${_missing}], extra [${_extra}]")
endif()

file(STRINGS ${PREFIX}/GlossmereDicts.ini _ini LIMIT_COUNT 1)
if(NOT _ini STREQUAL "${PREFIX}/dicts")
  message(FATAL_ERROR "installed GlossmereDicts.ini names '${_ini}', not ${PREFIX}/dicts")
endif()
list(LENGTH _built _count)
message(STATUS "install check: ${_count} files, the same as ${BIN}")
