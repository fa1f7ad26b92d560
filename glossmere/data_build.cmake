# The converter's data build, on Linux: the pinyin lexicon, the Cantonese readings and the
# simplified/traditional tables from Debian's package data, and the curated tables. Included by
# glossmere/CMakeLists.txt; appends every file it makes to GLOSSMERE_DICT_OUTPUTS.

add_executable(glossmere_build_lexicon ${CMAKE_CURRENT_SOURCE_DIR}/tools/build_lexicon.cc)
target_link_libraries(glossmere_build_lexicon PRIVATE glossmere_core)
set_target_properties(glossmere_build_lexicon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

set(_place_readings ${GLOSSMERE_DATA_DIR}/place_readings.tsv)
set(_generic_terms ${GLOSSMERE_DATA_DIR}/generic_terms.tsv)
set(_lexicon_deps ${GLOSSMERE_RIME_DIR}/pinyin_simp.dict.yaml ${GLOSSMERE_RIME_DIR}/luna_pinyin.dict.yaml
                  ${GLOSSMERE_RIME_DIR}/terra_pinyin.dict.yaml ${GLOSSMERE_JIEBA_DICT} ${GLOSSMERE_UNIHAN}
                  ${GLOSSMERE_OPENCC_DIR}/t2s.json ${GLOSSMERE_OPENCC_DIR}/s2t.json ${_place_readings}
                  ${_generic_terms})
add_custom_command(
  OUTPUT ${GLOSSMERE_DICT_DIR}/lexicon.bin
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GLOSSMERE_DICT_DIR}
  COMMAND glossmere_build_lexicon ${GLOSSMERE_DICT_DIR}/lexicon.bin ${GLOSSMERE_RIME_DIR} ${GLOSSMERE_JIEBA_DICT}
          ${GLOSSMERE_UNIHAN} ${GLOSSMERE_OPENCC_DIR} ${_place_readings} ${_generic_terms}
  DEPENDS glossmere_build_lexicon ${_lexicon_deps}
  COMMENT "Building the glossmere pinyin lexicon"
  VERBATIM)
list(APPEND GLOSSMERE_DICT_OUTPUTS ${GLOSSMERE_DICT_DIR}/lexicon.bin)
include(${CMAKE_CURRENT_LIST_DIR}/script/script.cmake)

# The curated tables are read as they are; they are copied so that the folder is complete.
foreach(_table generic_terms established_names transliterations opencc_overrides division_names)
  set(_src ${GLOSSMERE_DATA_DIR}/${_table}.tsv)
  add_custom_command(
    OUTPUT ${GLOSSMERE_DICT_DIR}/${_table}.tsv
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLOSSMERE_DICT_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${_src} ${GLOSSMERE_DICT_DIR}/${_table}.tsv
    DEPENDS ${_src}
    VERBATIM)
  list(APPEND GLOSSMERE_DICT_OUTPUTS ${GLOSSMERE_DICT_DIR}/${_table}.tsv)
endforeach()

