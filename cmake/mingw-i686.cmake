# Cross-compiling for Windows (i686) with Debian's MinGW-w64: cmake -DCMAKE_TOOLCHAIN_FILE=<this>.
set(_triplet i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
