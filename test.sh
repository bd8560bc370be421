#!/usr/bin/env bash
# Installs what is missing, builds Purvexa with all its tests and benchmarks
# and runs the tests.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$top/scripts/build.sh"
cd "$top/build"
ctest --output-on-failure -j"$(nproc)" "$@"
