#!/usr/bin/env bash
# Starts a built booth: start-booth.sh BINARY [ARGS...]. A backend key that
# neither the environment nor the backend settings file names gets the local
# development value, so a fresh machine starts without a backend account of
# its own (it signs in with the development account, or as a guest) while a
# configured one keeps its own backend.
#
# When the backend's host is on this machine and nothing answers there, the
# development backend (lumora-dev-backend, built beside the booth;
# LUMORA_DEV_BACKEND names another program) is started on that port with the
# development account, every cloud address that nothing names is pointed at
# it, and it is stopped when the booth ends. One already answering is used as
# it is.
#
# Started from a console or under cage there is no session bus, so no Secret
# Service and no keyring for the booth's tokens: the script then starts a bus
# of its own and gnome-keyring on it, with the booth's login keyring (see
# docs/1-booth-from-fresh-debian.md for the choice of an empty password).
# SIGTERM, SIGHUP and SIGINT are passed on to the booth and the script waits
# for it to quit; with LUMORA_BOOTH_PID_FILE set, the booth's process id is
# written there at each start.
#
# A booth that ends with the status named in LUMORA_RELAUNCH_STATUS asks for a
# new run (a remote restart, a change of language): it is started again with
# the same bus, keyring and development backend, and under cage in the same
# kiosk. LUMORA_START_SCRIPT tells the booth which script to name when it
# installs its watchdog, so the watchdog starts it the same way.
set -euo pipefail
binary=${1:?usage: start-booth.sh BINARY [ARGS...]}
shift
say() { echo "start-booth.sh: $*" >&2; }
LUMORA_START_SCRIPT=$(realpath -- "$0")
export LUMORA_START_SCRIPT

backend_file=${LUMORA_BACKEND_CONFIG:-${XDG_CONFIG_HOME:-$HOME/.config}/Lumora/Lumora/backend.ini}
named() { grep -qs "^[[:space:]]*$1[[:space:]]*=" "$backend_file"; }
named_value() { sed -n "s/^[[:space:]]*$1[[:space:]]*=[[:space:]]*//p" "$backend_file" | tail -n 1; }
# Sets KEY to VALUE unless the environment or the backend settings file names it.
default_key() {
  if [ -z "${!1:-}" ] && ! named "$1"; then export "$1=$2"; fi
}
default_key SUPABASE_HOST localhost:54321
default_key SUPABASE_ANON_KEY lumora-local-development-key

# The development account, created by the development backend at its first
# start; kept there only as a salted digest.
dev_account_email=${LUMORA_DEV_ACCOUNT_EMAIL:-dev@lumora.local}
dev_account_password=${LUMORA_DEV_ACCOUNT_PASSWORD:-Lumora-dev-2026}
dev_backend=${LUMORA_DEV_BACKEND:-$(dirname "$binary")/../devbackend/program/lumora-dev-backend}

backend_host=${SUPABASE_HOST:-$(named_value SUPABASE_HOST)}
backend_key=${SUPABASE_ANON_KEY:-$(named_value SUPABASE_ANON_KEY)}
# "name:port", "[v6]:port", "::1" or "name" alone (http's port 80).
case $backend_host in
  \[*\]:*) host_name=${backend_host%%]*}; host_name=${host_name#[}; host_port=${backend_host##*]:} ;;
  \[*\]) host_name=${backend_host#[}; host_name=${host_name%]}; host_port=80 ;;
  *:*:*) host_name=$backend_host; host_port=80 ;;
  *:*) host_name=${backend_host%%:*}; host_port=${backend_host##*:} ;;
  *) host_name=$backend_host; host_port=80 ;;
esac
is_loopback() {
  case $host_name in
    localhost | 127.* | ::1) return 0 ;;
    *) return 1 ;;
  esac
}
answers() { (exec 3<>"/dev/tcp/$host_name/$host_port") 2>/dev/null; }

dev_backend_pid=""
stop_dev_backend() {
  [ -n "$dev_backend_pid" ] || return 0
  kill -TERM "$dev_backend_pid" 2>/dev/null || true
  wait "$dev_backend_pid" 2>/dev/null || true
  dev_backend_pid=""
}
bus_pid=""
cleanup() {
  stop_dev_backend
  [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
}
trap cleanup EXIT
if is_loopback; then
  if ! answers; then
    if [ -x "$dev_backend" ]; then
      "$dev_backend" --listen "$host_name" --port "$host_port" --anon-key "$backend_key" \
        --account-email "$dev_account_email" --account-password "$dev_account_password" &
      dev_backend_pid=$!
      say "started the development backend on $backend_host"
      for _ in $(seq 300); do
        answers && break
        kill -0 "$dev_backend_pid" 2>/dev/null || break
        sleep 0.1
      done
      answers || echo "start-booth.sh: the development backend does not answer on $backend_host" >&2
    else
      echo "start-booth.sh: nothing answers on $backend_host and there is no $dev_backend to start" >&2
    fi
  fi
  # The booth's other cloud addresses: the same program serves them all.
  default_key SITE_HOST "$backend_host"
  default_key PROBE_HOST "$backend_host"
  default_key IP_ECHO_HOST_1 "$backend_host"
  default_key IP_ECHO_HOST_2 "$backend_host"
  default_key IP_ECHO_HOST_3 "$backend_host"
  default_key PUSH_SERVER_URL "http://$backend_host/ntfy"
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

# A console login under systemd has the user's bus at its usual place, unannounced.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ]; then
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
fi
if ! bus_answers; then
  # A bus of this booth's own, gone with it (the keyring daemon leaves with its bus).
  bus_info=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_info")
  bus_pid=$(sed -n 2p <<<"$bus_info")
  say "started a session bus of its own"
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
    say "created the login keyring in $keyrings"
  fi
  gnome-keyring-daemon --start --components=secrets >/dev/null 2>&1 || true
  say "started the keyring daemon"
  for _ in $(seq 50); do
    name_owned org.freedesktop.secrets && break
    sleep 0.1
  done
  name_owned org.freedesktop.secrets ||
    echo "start-booth.sh: no keyring answers; the booth cannot keep its tokens" >&2
fi

# Not a status a shell or a crash gives (126 and up), nor a quit's 0 or the
# watchdog's 1.
relaunch_status=75
export LUMORA_RELAUNCH_STATUS=$relaunch_status
# A stop asked while a booth relaunches is not undone by the relaunch.
stopping=""
booth=""
to_booth() {
  stopping=yes
  [ -z "$booth" ] || kill -"$1" "$booth" 2>/dev/null || true
}
# shellcheck source=signal-forwarding.sh
. "$(dirname "$0")/signal-forwarding.sh"
forward_signals to_booth
status=0
while [ -z "$stopping" ]; do
  "$binary" "$@" &
  booth=$!
  # A stop that came between the start and the line above found no booth to tell.
  [ -z "$stopping" ] || kill -TERM "$booth" 2>/dev/null || true
  [ -z "${LUMORA_BOOTH_PID_FILE:-}" ] || printf '%s\n' "$booth" >"$LUMORA_BOOTH_PID_FILE"
  status=0
  wait_child "$booth" || status=$?
  if [ "$status" -ne "$relaunch_status" ]; then break; fi
  [ -n "$stopping" ] || say "the booth asked for a new run; starting it again"
done
stop_dev_backend
exit "$status"
