# The layering check: every folder of src/ includes only itself and the folders below it, the
# host program only the C headers of include/, the OS layer and the rule reader, the converter
# library no part of src/. Run as `cmake -DTESSALINE_ROOT=<tree> -P check_layers.cmake`; prints one line per
# offending include and fails when there is any.

if(NOT TESSALINE_ROOT)
  message(FATAL_ERROR "check_layers: set TESSALINE_ROOT to the source tree")
endif()

# Bottom to top. Folders on one level (rules and report) know nothing of each other.
set(_levels
  "text"
  "platform"
  "rules;report"
  "convert"
  "apply"
  "run"
  "plugin")

set(_layers "")
set(_rank 0)
foreach(_level IN LISTS _levels)
  foreach(_name IN ITEMS ${_level})
    set(_rank_${_name} ${_rank})
    list(APPEND _layers ${_name})
  endforeach()
  math(EXPR _rank "${_rank} + 1")
endforeach()

set(_violations "")

# Appends to _includes the quoted and bracketed include paths of `file`.
function(_includes_of file out)
  file(STRINGS "${file}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  set(_paths "")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" _path "${_line}")
    list(APPEND _paths "${_path}")
  endforeach()
  set(${out} "${_paths}" PARENT_SCOPE)
endfunction()

# The src/ folder an include path names, or "" when its first component is none of them.
function(_layer_of path out)
  set(_layer "")
  if(path MATCHES "^([^/]+)/")
    list(FIND _layers "${CMAKE_MATCH_1}" _at)
    if(_at GREATER -1)
      set(_layer "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(${out} "${_layer}" PARENT_SCOPE)
endfunction()

# src/<folder>: only the same folder and lower levels.
foreach(_folder IN LISTS _layers)
  file(GLOB_RECURSE _files "${TESSALINE_ROOT}/src/${_folder}/*.h" "${TESSALINE_ROOT}/src/${_folder}/*.cc")
  foreach(_file IN LISTS _files)
    file(RELATIVE_PATH _shown "${TESSALINE_ROOT}" "${_file}")
    _includes_of("${_file}" _paths)
    foreach(_path IN LISTS _paths)
      _layer_of("${_path}" _target)
      if(_target STREQUAL "" OR _target STREQUAL _folder)
        continue()
      endif()
      if(NOT _rank_${_target} LESS _rank_${_folder})
        list(APPEND _violations "${_shown}: ${_folder}/ includes ${_path}, which is not below it")
      endif()
    endforeach()
  endforeach()
endforeach()

# host/: the C headers of include/ and the OS layer, nothing else of ours; and the rule reader,
# which check, preview and backup use to read rule files exactly as the plug-in does (the host
# target links only the library of the three lowest layers, so nothing above them would link).
file(GLOB_RECURSE _files "${TESSALINE_ROOT}/host/*.h" "${TESSALINE_ROOT}/host/*.cc")
foreach(_file IN LISTS _files)
  file(RELATIVE_PATH _shown "${TESSALINE_ROOT}" "${_file}")
  _includes_of("${_file}" _paths)
  foreach(_path IN LISTS _paths)
    _layer_of("${_path}" _target)
    if(NOT _target STREQUAL "" AND NOT _target STREQUAL "platform" AND NOT _target STREQUAL "rules")
      list(APPEND _violations "${_shown}: host/ includes ${_path}, but it may use only include/, platform/ and the rule reader rules/")
    elseif(_target STREQUAL "" AND EXISTS "${TESSALINE_ROOT}/src/${_path}")
      list(APPEND _violations "${_shown}: host/ includes ${_path} of src/, but it may use only include/ and platform/")
    endif()
  endforeach()
endforeach()

# glossmere/: the converter library stands on include/ alone.
file(GLOB_RECURSE _files "${TESSALINE_ROOT}/glossmere/*.h" "${TESSALINE_ROOT}/glossmere/*.cc")
foreach(_file IN LISTS _files)
  file(RELATIVE_PATH _shown "${TESSALINE_ROOT}" "${_file}")
  _includes_of("${_file}" _paths)
  foreach(_path IN LISTS _paths)
    _layer_of("${_path}" _target)
    if(NOT _target STREQUAL "" OR EXISTS "${TESSALINE_ROOT}/src/${_path}")
      list(APPEND _violations "${_shown}: glossmere/ includes ${_path} of src/, but it may use only include/")
    endif()
  endforeach()
endforeach()

if(_violations)
  list(LENGTH _violations _count)
  foreach(_line IN LISTS _violations)
    message("${_line}")
  endforeach()
  message(FATAL_ERROR "check_layers: ${_count} include(s) against the layering")
endif()
message(STATUS "check_layers: every include follows the layering")
