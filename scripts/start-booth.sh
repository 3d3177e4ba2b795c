#!/usr/bin/env bash
# Starts a built booth: start-booth.sh BINARY [ARGS...]. A backend key that
# neither the environment nor the backend settings file names gets the local
# development value, so a fresh machine starts without any account while a
# configured one keeps its own backend.
#
# Started from a console or under cage there is no session bus, so no Secret
# Service and no keyring for the booth's tokens: the script then starts a bus
# of its own and gnome-keyring on it, with the booth's login keyring (see the
# README for the choice of an empty password). SIGTERM, SIGHUP and SIGINT are
# passed on to the booth and the script waits for it to quit; with
# LUMORA_BOOTH_PID_FILE set, the booth's process id is written there.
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

bus_answers() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] &&
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetId >/dev/null 2>&1
}
name_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

bus_pid=""
cleanup() { [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true; }
trap cleanup EXIT
# A console login under systemd has the user's bus at its usual place, unannounced.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ]; then
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
fi
if ! bus_answers; then
  # A bus of this booth's own, gone with it (the keyring daemon leaves with its bus).
  bus_info=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_info")
  bus_pid=$(sed -n 2p <<<"$bus_info")
fi

if ! name_owned org.freedesktop.secrets; then
  # The booth restarts without anyone to type a password: its login keyring
  # has an empty one, which gnome-keyring keeps unencrypted in a file only
  # this user can read. Created once; an existing keyring is never touched.
  keyrings=${XDG_DATA_HOME:-$HOME/.local/share}/keyrings
  if [ ! -e "$keyrings/login.keyring" ]; then
    mkdir -p "$keyrings" && chmod 700 "$keyrings"
    (
      umask 077
      printf '[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\nlock-after=false\n' \
        >"$keyrings/login.keyring"
      [ -e "$keyrings/default" ] || printf 'login' >"$keyrings/default"
    )
  fi
  gnome-keyring-daemon --start --components=secrets >/dev/null 2>&1 || true
  for _ in $(seq 50); do
    name_owned org.freedesktop.secrets && break
    sleep 0.1
  done
  name_owned org.freedesktop.secrets ||
    echo "start-booth.sh: no keyring answers; the booth cannot keep its tokens" >&2
fi

"$binary" "$@" &
booth=$!
[ -z "${LUMORA_BOOTH_PID_FILE:-}" ] || printf '%s\n' "$booth" >"$LUMORA_BOOTH_PID_FILE"
to_booth() { kill -"$1" "$booth" 2>/dev/null || true; }
# shellcheck source=signal-forwarding.sh
. "$(dirname "$0")/signal-forwarding.sh"
status=0
wait_forwarding "$booth" to_booth || status=$?
exit "$status"
