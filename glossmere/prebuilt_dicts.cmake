# The dictionary folder of a build that cannot run the data build (Windows): the files a Linux
# build made in GLOSSMERE_PREBUILT_DICTS, copied into the program folder's dicts/, with a
# GlossmereDicts.ini that names it. Included by glossmere/CMakeLists.txt.

# Every file of the folder, whatever the data build puts there; the glob is checked again at
# every build, so a table the Linux build adds later is taken too.
file(GLOB _prebuilt_sources CONFIGURE_DEPENDS ${GLOSSMERE_PREBUILT_DICTS}/*)
if(NOT EXISTS ${GLOSSMERE_PREBUILT_DICTS}/lexicon.bin)
  message(FATAL_ERROR "GLOSSMERE_PREBUILT_DICTS (${GLOSSMERE_PREBUILT_DICTS}) holds no lexicon.bin: build the Linux dictionaries first")
endif()
set(GLOSSMERE_DICT_OUTPUTS "")
foreach(_src ${_prebuilt_sources})
  get_filename_component(_file ${_src} NAME)
  add_custom_command(
    OUTPUT ${GLOSSMERE_DICT_DIR}/${_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLOSSMERE_DICT_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${_src} ${GLOSSMERE_DICT_DIR}/${_file}
    DEPENDS ${_src}
    COMMENT "Taking ${_file} from the Linux build's dictionaries"
    VERBATIM)
  list(APPEND GLOSSMERE_DICT_OUTPUTS ${GLOSSMERE_DICT_DIR}/${_file})
endforeach()

# The folder as the program sees it: under Wine the build machine's files are on drive Z:.
set(_ini_dict_dir ${GLOSSMERE_DICT_DIR})
if(CMAKE_CROSSCOMPILING)
  string(REPLACE "/" "\\" _ini_dict_dir "Z:${GLOSSMERE_DICT_DIR}")
endif()
add_custom_command(
  OUTPUT ${TESSALINE_BIN_DIR}/GlossmereDicts.ini
  COMMAND ${CMAKE_COMMAND} -DINI=${TESSALINE_BIN_DIR}/GlossmereDicts.ini -DDICT_DIR=${_ini_dict_dir}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/write_ini.cmake
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/write_ini.cmake
  VERBATIM)
add_custom_target(glossmere_dicts ALL DEPENDS ${GLOSSMERE_DICT_OUTPUTS} ${TESSALINE_BIN_DIR}/GlossmereDicts.ini)
add_dependencies(GlossmereToolDLL glossmere_dicts)

install(TARGETS GlossmereToolDLL LIBRARY DESTINATION . RUNTIME DESTINATION .)
install(FILES ${GLOSSMERE_DICT_OUTPUTS} DESTINATION dicts)

set(GLOSSMERE_DICT_DIR ${GLOSSMERE_DICT_DIR} PARENT_SCOPE)
