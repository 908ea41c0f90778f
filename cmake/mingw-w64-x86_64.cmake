# Cross-compiling for 64-bit Windows with Debian's MinGW-w64
# (g++-mingw-w64-x86-64-posix); ctest runs the executables through wine64.
# Used for the model alone, for the whole program against a Qt for MinGW
# (scripts/windows-qt), and to build that Qt and libnova.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

# The whole program: Qt and libnova for MinGW (scripts/windows-qt) are found
# in the folder MARS_WINDOWS_QT names.
if(MARS_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${MARS_WINDOWS_QT})
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MARS_WINDOWS_QT)
endif()
