# Writes GlossmereDicts.ini: its first line is the absolute path of the dictionary folder.
# cmake -DINI=<file> -DDICT_DIR=<folder> -P write_ini.cmake
file(WRITE ${INI} "${DICT_DIR}\n")
