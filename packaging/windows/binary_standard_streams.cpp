// Standard output and error in binary mode, set before main: what the
// program writes there reaches the console, file or pipe as it is, lines
// ending in LF as on Linux, so a table written on Windows has the same bytes
// (the C runtime would turn each LF into CR LF). The program's texts are
// UTF-8, in every language: a console shows them as UTF-8. Part of the
// Windows executables only.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace {

[[gnu::constructor]] void BinaryStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);  // (no console: nothing to set)
}

}  // namespace
