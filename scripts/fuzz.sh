#!/usr/bin/env bash
# Searches for new failing inputs of one fuzz target for a given time.
#   scripts/fuzz.sh TARGET [SECONDS] [JOBS]      e.g. scripts/fuzz.sh fuzz_xml_packet 600
# New interesting inputs collect in build/fuzz/work/TARGET (the seed corpus is not touched);
# a failing input is written to build/fuzz/findings/. Add it to tests/fuzz/corpus/TARGET once
# the reader is mended, so it stays a test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS] [JOBS]}
seconds=${2:-60}
jobs=${3:-1}

"$root/scripts/install-deps.sh"
"$root/scripts/build-fuzz.sh" >/dev/null
bin="$root/build/fuzz/bin/$target"
[ -x "$bin" ] || { echo "no fuzz target $target; targets: $(ls "$root/build/fuzz/bin")" >&2; exit 2; }

work="$root/build/fuzz/work/$target"
findings="$root/build/fuzz/findings"
mkdir -p "$work" "$findings"
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
dict=()
[ -f "$root/tests/fuzz/$target.dict" ] && dict=(-dict="$root/tests/fuzz/$target.dict")
cd "$work"
exec "$bin" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 "${parallel[@]}" \
  -artifact_prefix="$findings/$target-" "${dict[@]}" "$work" "$root/tests/fuzz/corpus/$target"
