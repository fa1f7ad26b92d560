# Cross-compiling for Windows (x86_64) with Debian's MinGW-w64: cmake -DCMAKE_TOOLCHAIN_FILE=<this>.
set(_triplet x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
