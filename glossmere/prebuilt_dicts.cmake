# The dictionary folder of a build that cannot run the data build (Windows): the files a Linux
# build made in GLOSSMERE_PREBUILT_DICTS, copied into the program folder's dicts/. Included by
# glossmere/CMakeLists.txt; lists the copies in GLOSSMERE_DICT_OUTPUTS.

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
