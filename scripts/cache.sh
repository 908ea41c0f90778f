# Sourced by the scripts that build an artefact once and keep it in the
# user's cache folder (scripts/windows-qt, scripts/arm64-root,
# scripts/wasm-libnova). One policy for all of them:
#
# - An artefact lives in $mars_cache/NAME-KEY, finished only when it holds
#   .complete. KEY is a hash of what builds it: the versions of the
#   packages it is built from and with, the options, the changes made to
#   its sources, and the build files' own lines (comments and blank lines
#   left out, so that a comment edit asks for no new build).
# - A build works in a private folder of its own and holds a lock on the
#   artefact's name, so that two builds at once (two clones, two stages)
#   neither share nor delete each other's files: the second waits, then
#   finds the first one's result.
# - scripts/cache prune removes every artefact that is not the current
#   key's, and what interrupted builds left behind.
mars_cache=${XDG_CACHE_HOME:-$HOME/.cache}/mars

# The installed version of each package, a line "name=version" each
# (empty after the '=' for one that is not installed).
cache_installed_versions() {
  local p
  for p in "$@"; do
    printf '%s=%s\n' "$p" "$(dpkg-query -W -f='${Version}' "$p" 2>/dev/null || true)"
  done
}

# A file's lines without comments (from '#' on) and blank lines, with
# their spacing folded: what a shell, CMake or sed file says, not how.
cache_significant_lines() {
  sed -e 's/[[:space:]]*#.*$//' -e 's/[[:space:]]\{1,\}/ /g' -e 's/^ //; s/ $//' "$1" | grep -v '^$' || true
}

# The key: the first 12 hexadecimal digits of the SHA-256 of the lines
# on standard input.
cache_key() {
  sha256sum | cut -c1-12
}

# Holds the lock of artefact NAME (its NAME-KEY) until this shell exits,
# waiting for another build of it to end first, then makes a private work
# folder, $cache_work, removed when this shell exits. After it returns the
# caller looks again whether the artefact is there: the build it waited
# for may have made it.
cache_lock_and_work() {
  local name=$1
  mkdir -p "$mars_cache"
  exec {cache_lock_fd}>"$mars_cache/$name.lock"
  if ! flock -n "$cache_lock_fd"; then
    echo "waiting for another build of $name to end" >&2
    flock "$cache_lock_fd"
  fi
  cache_work=$(mktemp -d "$mars_cache/$name.work.XXXXXX")
  trap 'rm -rf "$cache_work"' EXIT
}
