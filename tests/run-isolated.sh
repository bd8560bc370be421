#!/usr/bin/env bash
# Runs one test executable in a HOME of its own, so no test ever touches the
# real user's settings or documents, and no two tests see each other's files.
set -u
home="$(mktemp -d "${TMPDIR:-/tmp}/purvexa-test-XXXXXX")"
trap 'rm -rf "$home"' EXIT
export HOME="$home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_DOCUMENTS_DIR
export XDG_RUNTIME_DIR="$home/.runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$@"
