#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and optimised,
# and runs every test on both builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --asan -- -DZQ_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$root/build/asan" && ctest --output-on-failure -j "${ZQ_JOBS:-$(nproc)}")

# The optimised build (the main job's, with the benchmarks) runs every test too: its warnings
# differ, and so do the faults that each build shows.
"$root/scripts/build.sh"
# A second build with nothing changed runs no compiler and no linker.
again=$("$root/scripts/build.sh" 2>&1)
if ! grep -qx "ninja: no work to do." <<<"$again"; then
  echo "a second build with nothing changed did work:" >&2
  echo "$again" >&2
  exit 1
fi
(cd "$root/build/release" && ctest --output-on-failure -j "${ZQ_JOBS:-$(nproc)}")

# Every reader of outside input over its fuzz corpus: each input ever found stays a test.
"$root/scripts/build-fuzz.sh"
cd "$root/build/fuzz"
ctest --output-on-failure -j "${ZQ_JOBS:-$(nproc)}"
