#!/usr/bin/env bash
# Runs the booth as the only client of the cage kiosk compositor:
# run-kiosk.sh BINARY [ARGS...]. Cage runs in a session of its own, so a
# SIGTERM or SIGHUP meant for the kiosk reaches the booth first: the booth
# quits cleanly, and cage ends with its only client. Signalled before the
# booth is up, the script stops cage itself. LUMORA_CAGE_OPTIONS holds
# options for cage itself, such as -r to turn the output a quarter for a
# screen mounted upright.
set -euo pipefail
here=$(dirname "$0")
pid_file=$(mktemp "${XDG_RUNTIME_DIR:-/tmp}/lumora-booth.XXXXXX")
trap 'rm -f "$pid_file"' EXIT

read -ra cage_options <<<"${LUMORA_CAGE_OPTIONS:-}"
# Inside cage the displays are cage's own: the booth hands the ones the kiosk
# was started with (empty when unset) to the watchdog's service, which starts
# the kiosk again the same way.
export LUMORA_CAGE_OPTIONS="${LUMORA_CAGE_OPTIONS:-}"
export LUMORA_KIOSK_DISPLAY="${DISPLAY:-}" LUMORA_KIOSK_WAYLAND_DISPLAY="${WAYLAND_DISPLAY:-}"
cage=""
to_booth() {
  local booth
  booth=$(cat "$pid_file" 2>/dev/null || true)
  if [ -n "$booth" ]; then
    kill -"$1" "$booth" 2>/dev/null || true
  elif [ -n "$cage" ]; then
    kill -TERM "$cage" 2>/dev/null || true
  fi
}
# shellcheck source=signal-forwarding.sh
. "$here/signal-forwarding.sh"
forward_signals to_booth
LUMORA_BOOTH_PID_FILE=$pid_file setsid cage "${cage_options[@]}" -- bash "$here/start-booth.sh" "$@" &
cage=$!
status=0
wait_child "$cage" || status=$?
exit "$status"
