# Sourced by the start scripts. forward_signals FORWARD calls FORWARD with the
# signal's name for each SIGTERM, SIGHUP or SIGINT that arrives from then on;
# set it before the child starts, so a stop sent as soon as the child is up is
# never met by the shell's default. wait_child CHILD waits until the process
# CHILD has ended and returns its status.
forward_signals() {
  local signal
  for signal in TERM HUP INT; do
    # shellcheck disable=SC2064  # the names are fixed here, at trap time
    trap "$1 $signal" "$signal"
  done
}
wait_child() {
  local child=$1 status=0
  # A trapped signal ends a wait early, with the signal's status rather than
  # the child's: wait until the child is gone, then once more for its own
  # status, which the shell keeps for a child it has reaped.
  while kill -0 "$child" 2>/dev/null; do
    wait "$child" || true
  done
  wait "$child" || status=$?
  return "$status"
}
