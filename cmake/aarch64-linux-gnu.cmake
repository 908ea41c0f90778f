# Cross-compiling for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu;
# ctest runs the programs under qemu-user.
#
# The model alone needs nothing more: the target's C and C++ libraries come
# from Debian's cross packages. The window needs the target's Qt: with
# MARS_ARM64_ROOT naming a Debian arm64 root (scripts/arm64-root makes one),
# its libraries and headers are used, and Qt's tools (moc, uic, rcc) are the
# build machine's own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(MARS_ARM64_ROOT "" CACHE PATH "A Debian arm64 root to build the window against")
if(MARS_ARM64_ROOT)
  set(CMAKE_SYSROOT "${MARS_ARM64_ROOT}")
  set(CMAKE_FIND_ROOT_PATH "${MARS_ARM64_ROOT}")
  set(QT_HOST_PATH /usr CACHE PATH "")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "${MARS_ARM64_ROOT}")
  set(ENV{PKG_CONFIG_LIBDIR} "${MARS_ARM64_ROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${MARS_ARM64_ROOT}/usr/share/pkgconfig")
  # The root's Qt finds its plugins there (qemu-user shows the root's files
  # to the program, but not when Qt lists a folder).
  set(CMAKE_CROSSCOMPILING_EMULATOR env "QT_PLUGIN_PATH=${MARS_ARM64_ROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins"
                                    qemu-aarch64 -L "${MARS_ARM64_ROOT}")
else()
  set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
