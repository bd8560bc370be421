#!/usr/bin/env bash
# Configures and builds Purvexa into build/ (installing missing packages first).
# With target names as arguments only those are built (with what they need);
# without, everything: the program, its tests and benchmarks.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/install-deps.sh"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ ! -f "$top/build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$top/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build "$top/build" -j"$(nproc)" "${targets[@]}"
