#!/usr/bin/env bash
# sign-update.sh PRIVATE_KEY.pem FILE: prints the base64 Ed25519 signature of
# FILE for the update server's "UpdateSignature=" line. The private key is
# kept outside the repository; its public half is the default of the
# [WebUpdate] UpdatePublicKey setting.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PRIVATE_KEY.pem FILE" >&2; exit 2; }
openssl pkeyutl -sign -inkey "$1" -rawin -in "$2" | base64 -w0
echo
