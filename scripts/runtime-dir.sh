# Sourced by the scripts that start the program or its tests: Qt wants a
# private runtime directory (XDG_RUNTIME_DIR), which a machine without a
# desktop login lacks. Makes one for this run and removes it on exit (a
# script with an EXIT trap of its own removes $mars_runtime_dir there).
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/mars-runtime.XXXXXX")  # mode 0700
  export XDG_RUNTIME_DIR
  mars_runtime_dir=$XDG_RUNTIME_DIR
  trap 'rm -rf "$mars_runtime_dir"' EXIT
fi
