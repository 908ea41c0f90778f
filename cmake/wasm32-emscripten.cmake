# Building the model and its tests for WebAssembly with Debian's emscripten
# (clang underneath, its C++ library with exception support): C++ exceptions
# are WebAssembly's own (-fwasm-exceptions), so the model throws and catches
# as on the desktop. ctest runs the programs under Node.js.
#
# Debian's emscripten finds its JavaScript helpers (acorn) through NODE_PATH
# when the Node.js in use is not Debian's own.
set(ENV{NODE_PATH} "/usr/share/nodejs")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_C_FLAGS_INIT "-fwasm-exceptions")
# Memory grows with the table.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")
# Node.js 18 and later has fetch(), which this emscripten's loader then uses
# to read the .wasm file by its path, and fails: switched off for the tests.
find_program(MARS_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${MARS_NODE};--no-experimental-fetch" CACHE FILEPATH "" FORCE)
