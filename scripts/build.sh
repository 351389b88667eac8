#!/usr/bin/env bash
# Configures and builds into a build folder.
#   scripts/build.sh [--asan] [--werror] [--dir DIR] [--type TYPE] [-- extra cmake args]
# ZQ_WERROR=1 in the environment is the same as --werror; ZQ_JOBS caps the parallel jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

dir="$root/build/release"
type=RelWithDebInfo
extra=()
sanitize=OFF
werror=OFF
[ "${ZQ_WERROR:-0}" = 1 ] && werror=ON
while [ $# -gt 0 ]; do
  case "$1" in
    --asan) sanitize=ON; dir="$root/build/asan"; type=Debug ;;
    --werror) werror=ON ;;
    --dir) dir="$2"; shift ;;
    --type) type="$2"; shift ;;
    --) shift; extra=("$@"); break ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
  -DZQ_SANITIZE="$sanitize" -DZQ_WERROR="$werror" "${extra[@]}" >/dev/null
cmake --build "$dir" -j "${ZQ_JOBS:-$(nproc)}"
