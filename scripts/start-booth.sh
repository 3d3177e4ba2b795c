#!/usr/bin/env bash
# Starts a built booth: start-booth.sh BINARY [ARGS...]. A backend key that
# neither the environment nor the backend settings file names gets the local
# development value, so a fresh machine starts without any account while a
# configured one keeps its own backend.
set -euo pipefail
binary=${1:?usage: start-booth.sh BINARY [ARGS...]}
shift

backend_file=${LUMORA_BACKEND_CONFIG:-${XDG_CONFIG_HOME:-$HOME/.config}/Lumora/Lumora/backend.ini}
named() { grep -qs "^[[:space:]]*$1[[:space:]]*=" "$backend_file"; }
if [ -z "${SUPABASE_HOST:-}" ] && ! named SUPABASE_HOST; then
  export SUPABASE_HOST=localhost:54321
fi
if [ -z "${SUPABASE_ANON_KEY:-}" ] && ! named SUPABASE_ANON_KEY; then
  export SUPABASE_ANON_KEY=lumora-local-development-key
fi
exec "$binary" "$@"
