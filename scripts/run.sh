#!/usr/bin/env bash
# Installs what is missing, builds, and starts the counter host with the module.
#   scripts/run.sh                  the host's windows where a display is named, else --text
#   scripts/run.sh --text           runs the demo session on the console and ends
#   scripts/run.sh --interactive    a session typed at the terminal ("help" lists the verbs)
#   scripts/run.sh --script FILE    a session of one's own; other options go to the host as well
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh"
# The build's own lines stay apart from the session's: shown only when it fails.
build_log=$(mktemp)
if ! "$root/scripts/build.sh" >"$build_log" 2>&1; then
  cat "$build_log" >&2
  rm -f "$build_log"
  exit 1
fi
rm -f "$build_log"
host="$root/build/release/bin/zqcounter"
if [ $# -eq 0 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$host"
fi
if [ $# -eq 0 ] || [ "$1" = --text ]; then
  [ $# -gt 0 ] && shift
  exec "$host" --script "$root/build/release/bin/zqcounter-data/demo.session" "$@"
fi
if [ "$1" = --interactive ]; then
  shift
  exec "$host" --text "$@"
fi
exec "$host" "$@"
