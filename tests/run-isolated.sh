#!/usr/bin/env bash
# Runs one test executable in a HOME of its own, so no test ever touches the
# real user's settings or documents, and no two tests see each other's files.
# It runs in an empty working folder inside that HOME, and fails when it left
# anything there: a test writes only inside its own temporary folders, never
# beside whoever ran it (under CTest, the build folder).
set -u
home="$(mktemp -d "${TMPDIR:-/tmp}/purvexa-test-XXXXXX")"
trap 'rm -rf "$home"' EXIT
export HOME="$home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_DOCUMENTS_DIR
export XDG_RUNTIME_DIR="$home/.runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
work="$home/.working-folder"
mkdir -p "$work" && cd "$work" || exit 1
"$@"
status=$?
left="$(cd "$work" && find . -mindepth 1 | sort)"
if [ -n "$left" ]; then
    echo "FAIL: the test wrote into its working folder instead of a temporary folder of its own:" >&2
    echo "$left" >&2
    [ "$status" -eq 0 ] && status=1
fi
exit "$status"
