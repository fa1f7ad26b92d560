# What the two MinGW-w64 toolchain files share; each sets _triplet (i686-w64-mingw32,
# x86_64-w64-mingw32) and includes this file. Not a toolchain file of its own.
#
# Cross-compiling for Windows with Debian's MinGW-w64 (POSIX thread model, for std::thread).
# Programs are linked statically (libstdc++, libgcc, winpthread), so the DLL and the programs
# import only system DLLs; Wine runs the test programs.
if(NOT _triplet)
  message(FATAL_ERROR "mingw-common.cmake: include it from mingw-i686.cmake or mingw-x86_64.cmake")
endif()
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX REPLACE "-.*$" "" CMAKE_SYSTEM_PROCESSOR "${_triplet}")

set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Wine runs the test programs; a build may name another runner (the i686 tests use 32-bit Wine
# in a chroot: scripts/i386-wine.sh).
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()
