#!/usr/bin/env bash
# Installs what is missing, builds, and starts the counter host with the module.
#   scripts/run.sh                  runs the demo session and ends
#   scripts/run.sh --interactive    a session typed at the terminal ("help" lists the verbs)
#   scripts/run.sh --script FILE    a session of one's own; other options go to the host as well
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
host="$root/build/release/bin/zqcounter"
if [ $# -eq 0 ]; then
  exec "$host" --script "$root/build/release/bin/zqcounter-data/demo.session"
fi
if [ "$1" = --interactive ]; then
  shift
fi
exec "$host" "$@"
