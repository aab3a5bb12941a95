#!/usr/bin/env bash
# Sets up, builds and starts Mewlark on this desktop.
set -euo pipefail
here="$(dirname "$0")"
"$here/setup.sh"
"$here/build.sh" --app
exec "$here/../build/src/qt/mewlark" "$@"
