#!/usr/bin/env bash
# The build scripts' own rules, on a copy of scripts/ and cmake/ in a
# scratch folder, with stand-ins for the commands that would install or
# build (nothing is installed, fetched or built):
# - a stage that cannot run is reported SKIPPED with its reason, and under
#   CI=true fails;
# - the Windows Qt's key follows what builds it, not the toolchain file's
#   comments;
# - two builds of one cached artefact at once: the second waits for the
#   first and takes its result; each works in a folder of its own;
# - scripts/cache prune removes old keys and interrupted builds only.
#
#   tests/scripts/scripts_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}

repo=$scratch/repo
mkdir -p "$repo"
cp -r "$source_dir/scripts" "$source_dir/cmake" "$repo/"
printf '#!/bin/sh\nexit 0\n' >"$repo/scripts/install-deps"
export XDG_CACHE_HOME=$scratch/cache
unset MARS_WINDOWS_QT_TARBALL

# A skipped stage: windows-window without its Qt.
out=$(cd "$repo" && CI= scripts/test windows-window 2>&1)
status=$?
check "a stage without what it needs is skipped, exit 0" [ "$status" -eq 0 ]
check "the summary says SKIPPED with the reason" grep -q '^windows-window: SKIPPED: no Qt for MinGW-w64' <<<"$out"
check "the summary never calls it passed" bash -c '! grep -q "windows-window: passed" <<<"$1"' _ "$out"
check "the count of stages" grep -qx 'stages: 0 passed, 0 failed, 1 skipped' <<<"$out"
out=$(cd "$repo" && CI=true scripts/test windows-window 2>&1)
status=$?
check "under CI a stage that would skip fails" [ "$status" -ne 0 ]
check "under CI the summary says why it failed" grep -q '^windows-window: FAILED: CI must run it, but it would be skipped' <<<"$out"

# The Windows Qt's key.
key() { (cd "$repo" && scripts/windows-qt --key 2>/dev/null); }
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
before=$(key)
check "the key is 12 hexadecimal digits" grep -qxE '[0-9a-f]{12}' <<<"$before"
sed -i '1s/^# /# A comment edited. /' "$toolchain"
printf '\n# one more comment\n' >>"$toolchain"
sed -i 's/^set(CMAKE_SYSTEM_NAME Windows)$/set(CMAKE_SYSTEM_NAME   Windows)   # spacing and a comment/' "$toolchain"
check "comments, blank lines and spacing leave the key as it was" [ "$(key)" == "$before" ]
sed -i 's/^set(CMAKE_SYSTEM_PROCESSOR x86_64)$/set(CMAKE_SYSTEM_PROCESSOR x86-64)/' "$toolchain"
check "a changed setting changes the key" [ "$(key)" != "$before" ]
cp "$source_dir/cmake/mingw-w64-x86_64.cmake" "$toolchain"
sed -i 's/-no-feature-vulkan/-no-feature-vulkan -no-feature-gif/' "$repo/scripts/windows-qt"
check "a changed option changes the key" [ "$(key)" != "$before" ]
cp "$source_dir/scripts/windows-qt" "$repo/scripts/windows-qt"

# Two builds of one artefact at once. The first holds the lock until it is
# told to finish; the second must wait, then find the first one's result.
build() {  # build NAME: "builds" artefact NAME-k, as the scripts do
  bash -c '
    source "$1/scripts/cache.sh"
    prefix=$mars_cache/$2-k
    [[ -f "$prefix/.complete" ]] && { echo "found"; exit 0; }
    cache_lock_and_work "$2-k"
    [[ -f "$prefix/.complete" ]] && { echo "found after waiting"; exit 0; }
    echo "$cache_work" >"$3/work-$BASHPID"
    touch "$3/building"
    while [[ ! -f "$3/finish" ]]; do sleep 0.05; done
    mkdir -p "$prefix" && touch "$prefix/.complete"
    echo "built"' _ "$repo" "$1" "$scratch"
}
build artefact >"$scratch/first.out" 2>&1 &
first=$!
for ((i = 0; i < 600; i++)); do [[ -f "$scratch/building" ]] && break; sleep 0.05; done
build artefact >"$scratch/second.out" 2>&1 &
second=$!
for ((i = 0; i < 600; i++)); do grep -q "waiting for another build" "$scratch/second.out" && break; sleep 0.05; done
check "the second build waits for the first" grep -q "waiting for another build of artefact-k" "$scratch/second.out"
touch "$scratch/finish"
wait "$first" "$second"
check "the first build makes the artefact" grep -qx built "$scratch/first.out"
check "the second build takes the first one's result" grep -qx "found after waiting" "$scratch/second.out"
works=$(cat "$scratch"/work-* 2>/dev/null)
check "the work folder was the build's own and is gone" bash -c '[[ -n "$1" ]] && ! ls -d $1 2>/dev/null' _ "$works"

# Pruning: old keys and an interrupted build go, current keys stay.
cache=$XDG_CACHE_HOME/mars
wasm=$(cd "$repo" && scripts/wasm-libnova --key)
mkdir -p "$cache/wasm-libnova-$wasm" "$cache/wasm-libnova-000000000000" "$cache/windows-qt-000000000000" \
  "$cache/wasm-libnova-$wasm.work.abcdef"
(cd "$repo" && scripts/cache prune >/dev/null 2>&1)
check "prune keeps the current key's artefact" [ -d "$cache/wasm-libnova-$wasm" ]
check "prune removes the old keys" bash -c '! ls -d "$1"/*-000000000000 2>/dev/null' _ "$cache"
check "prune removes an interrupted build's folder" [ ! -d "$cache/wasm-libnova-$wasm.work.abcdef" ]

[[ $failures -eq 0 ]] || { echo "$failures failed"; exit 1; }
echo "all passed"
