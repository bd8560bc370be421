#!/usr/bin/env bash
# Installs what is missing, builds Purvexa (the program alone: the tests and
# benchmarks are built by test.sh) and starts it.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$top/scripts/build.sh" purvexa
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No graphical display found (DISPLAY is not set); Purvexa is a desktop program." >&2
    exit 1
fi
exec "$top/build/app/purvexa" "$@"
