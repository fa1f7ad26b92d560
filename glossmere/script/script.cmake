# Simplified/traditional conversion's data build: the tool that builds script.bin from the
# installed OpenCC configurations, and the commands that build it into ${GLOSSMERE_DICT_DIR}
# (and, for the tests, a table of every installed configuration). The tables and the conversion
# themselves (script_tables.cc) are part of glossmere_core. Included by glossmere/CMakeLists.txt
# once glossmere_core and GLOSSMERE_DICT_DIR exist.

set(_script_dir ${CMAKE_CURRENT_LIST_DIR})

# The converter itself no longer needs OpenCC; the data build tools that still call it do.
if(NOT TARGET PkgConfig::OPENCC)
  pkg_check_modules(OPENCC REQUIRED IMPORTED_TARGET opencc)
endif()
if(TARGET glossmere_build_lexicon)
  target_link_libraries(glossmere_build_lexicon PRIVATE PkgConfig::OPENCC)
endif()

if(NOT DEFINED GLOSSMERE_OPENCC_DIR)
  set(GLOSSMERE_OPENCC_DIR /usr/share/opencc)
endif()
if(NOT DEFINED GLOSSMERE_DATA_DIR)
  set(GLOSSMERE_DATA_DIR ${_script_dir}/../data)
endif()
find_program(GLOSSMERE_OPENCC_DICT opencc_dict REQUIRED)

add_executable(glossmere_build_script ${_script_dir}/build_script_dict.cc ${_script_dir}/script_writer.cc
                                      ${_script_dir}/../src/tsv.cc ${_script_dir}/../src/utf.cc)
target_include_directories(glossmere_build_script PRIVATE ${_script_dir}/.. ${_script_dir}/../src)
set_target_properties(glossmere_build_script PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

# The configurations the converter uses, with the place-name corrections.
set(GLOSSMERE_SCRIPT_CONFIGS t2s s2t)
# The corrections table may appear after the first configure: the glob is checked at every build.
file(GLOB _script_overrides CONFIGURE_DEPENDS ${GLOSSMERE_DATA_DIR}/opencc_overrides.tsv)
set(_script_overrides_option "")
if(_script_overrides)
  set(_script_overrides_option --overrides ${_script_overrides})
endif()
file(GLOB _script_dicts CONFIGURE_DEPENDS ${GLOSSMERE_OPENCC_DIR}/*.ocd2)
set(_script_deps glossmere_build_script ${_script_dicts} ${_script_overrides})
foreach(_config ${GLOSSMERE_SCRIPT_CONFIGS})
  list(APPEND _script_deps ${GLOSSMERE_OPENCC_DIR}/${_config}.json)
endforeach()
set(_script_export ${CMAKE_CURRENT_BINARY_DIR}/script_export)
add_custom_command(
  OUTPUT ${GLOSSMERE_DICT_DIR}/script.bin
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GLOSSMERE_DICT_DIR} ${_script_export}
  COMMAND glossmere_build_script --opencc-dir ${GLOSSMERE_OPENCC_DIR} --opencc-dict ${GLOSSMERE_OPENCC_DICT}
          --export ${_script_export} ${_script_overrides_option} --out ${GLOSSMERE_DICT_DIR}/script.bin
          ${GLOSSMERE_SCRIPT_CONFIGS}
  DEPENDS ${_script_deps}
  COMMENT "Building the glossmere simplified/traditional tables"
  VERBATIM)
list(APPEND GLOSSMERE_DICT_OUTPUTS ${GLOSSMERE_DICT_DIR}/script.bin)

# Every installed configuration without corrections, and the dictionaries exported as text: what
# the comparison with OpenCC itself runs on. Built only for the tests that depend on it.
file(GLOB _script_all_json CONFIGURE_DEPENDS ${GLOSSMERE_OPENCC_DIR}/*.json)
set(_script_all_configs "")
foreach(_json ${_script_all_json})
  get_filename_component(_name ${_json} NAME_WE)
  list(APPEND _script_all_configs ${_name})
endforeach()
set(GLOSSMERE_SCRIPT_ALL_TABLES ${CMAKE_CURRENT_BINARY_DIR}/script_all.bin)
set(GLOSSMERE_SCRIPT_EXPORT_DIR ${CMAKE_CURRENT_BINARY_DIR}/script_export_all)
add_custom_command(
  OUTPUT ${GLOSSMERE_SCRIPT_ALL_TABLES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GLOSSMERE_SCRIPT_EXPORT_DIR}
  COMMAND glossmere_build_script --opencc-dir ${GLOSSMERE_OPENCC_DIR} --opencc-dict ${GLOSSMERE_OPENCC_DICT}
          --export ${GLOSSMERE_SCRIPT_EXPORT_DIR} --out ${GLOSSMERE_SCRIPT_ALL_TABLES} ${_script_all_configs}
  DEPENDS glossmere_build_script ${_script_dicts} ${_script_all_json}
  COMMENT "Building the simplified/traditional tables of every OpenCC configuration (tests)"
  VERBATIM)
add_custom_target(glossmere_script_all_tables DEPENDS ${GLOSSMERE_SCRIPT_ALL_TABLES})

set(GLOSSMERE_SCRIPT_ALL_TABLES ${GLOSSMERE_SCRIPT_ALL_TABLES} PARENT_SCOPE)
set(GLOSSMERE_SCRIPT_EXPORT_DIR ${GLOSSMERE_SCRIPT_EXPORT_DIR} PARENT_SCOPE)
set(GLOSSMERE_OPENCC_DIR ${GLOSSMERE_OPENCC_DIR} PARENT_SCOPE)
