# The Cantonese readings module: its sources for glossmere_core, its dictionary build tool and
# the command that builds cantonese.bin into ${GLOSSMERE_DICT_DIR}. Included by
# glossmere/CMakeLists.txt once GLOSSMERE_DICT_DIR, GLOSSMERE_DATA_DIR and the package data paths
# (GLOSSMERE_RIME_DIR, GLOSSMERE_UNIHAN, GLOSSMERE_OPENCC_DIR) are set.

set(_canto_dir ${CMAKE_CURRENT_LIST_DIR})

# The reading model goes into the core too, so that the tests reach it; it is small and has no
# dependencies.
list(APPEND GLOSSMERE_CANTONESE_SOURCES ${_canto_dir}/cantonese.cc
     ${_canto_dir}/cantonese_model.cc)

# The dictionary build runs on Linux only (see glossmere/CMakeLists.txt).
if(NOT GLOSSMERE_DATA_BUILD)
  return()
endif()

if(NOT TARGET PkgConfig::OPENCC)
  pkg_check_modules(OPENCC REQUIRED IMPORTED_TARGET opencc)
endif()
find_package(BZip2 REQUIRED)

add_executable(glossmere_build_cantonese
  ${_canto_dir}/build_cantonese.cc ${_canto_dir}/cantonese_model.cc ${_canto_dir}/cantonese_sources.cc
  ${_canto_dir}/../src/utf.cc)
target_include_directories(glossmere_build_cantonese PRIVATE ${_canto_dir}/../src)
target_link_libraries(glossmere_build_cantonese PRIVATE PkgConfig::OPENCC BZip2::BZip2)
set_target_properties(glossmere_build_cantonese PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

set(_canto_curated ${GLOSSMERE_DATA_DIR}/cantonese_readings.tsv)
set(_canto_sources
  ${GLOSSMERE_RIME_DIR}/jyut6ping3.chars.dict.yaml ${GLOSSMERE_RIME_DIR}/jyut6ping3.words.dict.yaml
  ${GLOSSMERE_RIME_DIR}/jyut6ping3.lettered.dict.yaml ${GLOSSMERE_RIME_DIR}/essay-cantonese.txt
  ${GLOSSMERE_UNIHAN} ${GLOSSMERE_OPENCC_DIR}/t2s.json ${_canto_curated})

add_custom_command(
  OUTPUT ${GLOSSMERE_DICT_DIR}/cantonese.bin
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GLOSSMERE_DICT_DIR}
  COMMAND glossmere_build_cantonese --rime ${GLOSSMERE_RIME_DIR} --unihan ${GLOSSMERE_UNIHAN}
          --opencc ${GLOSSMERE_OPENCC_DIR} --curated ${_canto_curated} --out ${GLOSSMERE_DICT_DIR}
  DEPENDS glossmere_build_cantonese ${_canto_sources}
  COMMENT "Building the glossmere Cantonese readings"
  VERBATIM)
list(APPEND GLOSSMERE_DICT_OUTPUTS ${GLOSSMERE_DICT_DIR}/cantonese.bin)
