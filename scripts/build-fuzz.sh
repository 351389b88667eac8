#!/usr/bin/env bash
# Builds the fuzz targets of the readers with clang's libFuzzer into build/fuzz.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
werror=OFF
[ "${ZQ_WERROR:-0}" = 1 ] && werror=ON
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_FUZZ=ON -DZQ_WERROR="$werror" >/dev/null
# The machine is shared: no more than six compilers at once, fewer where ZQ_JOBS says so.
cmake --build "$root/build/fuzz" -j "${ZQ_JOBS:-6}"
