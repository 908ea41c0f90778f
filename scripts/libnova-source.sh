# Sourced by the scripts that build libnova for another system
# (scripts/windows-qt for MinGW-w64, scripts/wasm-libnova for emscripten):
# Debian's libnova source, fetched and changed the same way for each, with
# each build's own changes added.
#
# The changes are sed programs on libnova's files, as pairs of a file and its
# program. libnova_changes holds those every build makes: its tests and
# examples are not built. Each script puts them with its own in the list its
# cache key hashes (scripts/cache.sh), so a changed program asks for a new
# build.
libnova_changes=(
  'CMakeLists.txt' '/add_subdirectory(lntest)/d; /add_subdirectory(examples)/d'
)

# libnova_source WORK VERSION [FILE PROGRAM]...: fetches libnova VERSION's
# source into WORK (scripts/debian-source), makes the changes given (the
# caller's list, libnova_changes among them) and writes the config.h its
# autotools would write, saying that the C library has round(). Sets
# libnova_src to the source folder.
libnova_source() {
  local work=$1 version=$2
  shift 2
  "$(dirname "${BASH_SOURCE[0]}")/debian-source" "$work" "libnova=$version"
  libnova_src=$(find "$work" -maxdepth 1 -type d -name 'libnova-*')
  [[ -n "$libnova_src" ]] || { echo "libnova-source: no libnova source in $work" >&2; return 1; }
  while (($# >= 2)); do
    sed -i "$2" "$libnova_src/$1"
    shift 2
  done
  echo '#define HAVE_ROUND 1' >"$libnova_src/src/config.h"
}
