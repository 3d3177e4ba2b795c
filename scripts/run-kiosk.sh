#!/usr/bin/env bash
# Runs the booth as the only client of a kiosk compositor:
# run-kiosk.sh BINARY [ARGS...]. With one screen that is cage; with two
# (the guests' and the crowd's, for the second display's slideshow) it is
# sway, which puts each of the booth's windows full screen on its own output
# (scripts/sway-kiosk-session.sh); LUMORA_KIOSK_COMPOSITOR=cage or sway
# chooses for itself. The compositor runs in a session of its own, so a
# SIGTERM or SIGHUP meant for the kiosk reaches the booth first: the booth
# quits cleanly, and the compositor ends with it. Signalled before the
# booth is up, the script stops the compositor itself. LUMORA_CAGE_OPTIONS
# holds options for cage itself, such as -r to turn the output a quarter for
# a screen mounted upright.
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
kiosk=""
to_booth() {
  local booth
  booth=$(cat "$pid_file" 2>/dev/null || true)
  if [ -n "$booth" ]; then
    kill -"$1" "$booth" 2>/dev/null || true
  elif [ -n "$kiosk" ]; then
    kill -TERM "$kiosk" 2>/dev/null || true
  fi
}
# shellcheck source=signal-forwarding.sh
. "$here/signal-forwarding.sh"
forward_signals to_booth
compositor=${LUMORA_KIOSK_COMPOSITOR:-}
if [ -z "$compositor" ]; then
  compositor=cage
  if [ "$(bash "$here/kiosk-outputs.sh")" -ge 2 ] && command -v sway >/dev/null; then compositor=sway; fi
fi
status=0
case $compositor in
  cage)
    LUMORA_BOOTH_PID_FILE=$pid_file setsid cage "${cage_options[@]}" -- bash "$here/start-booth.sh" "$@" &
    kiosk=$!
    wait_child "$kiosk" || status=$?
    ;;
  sway)
    # sway ends with its own status: the booth's comes back in a file.
    command_file=$(mktemp "${XDG_RUNTIME_DIR:-/tmp}/lumora-kiosk.XXXXXX")
    config=$command_file.conf
    trap 'rm -f "$pid_file" "$command_file" "$command_file.status" "$config"' EXIT
    printf '%s\0' "$@" >"$command_file"
    sed "s|@SESSION@|$(printf '%q' "$(realpath -- "$here/sway-kiosk-session.sh")")|" "$here/sway-kiosk.conf" >"$config"
    LUMORA_BOOTH_PID_FILE=$pid_file LUMORA_KIOSK_COMMAND=$command_file setsid sway -c "$config" &
    kiosk=$!
    wait_child "$kiosk" || status=$?
    [ -s "$command_file.status" ] && status=$(cat "$command_file.status")
    ;;
  *)
    echo "run-kiosk.sh: LUMORA_KIOSK_COMPOSITOR is cage or sway, not $compositor" >&2
    exit 2
    ;;
esac
exit "$status"
