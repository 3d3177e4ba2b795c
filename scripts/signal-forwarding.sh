# Sourced by the start scripts. wait_forwarding CHILD FORWARD waits until the
# process CHILD has ended, calling FORWARD with the signal's name for each
# SIGTERM, SIGHUP or SIGINT that arrives meanwhile, and returns CHILD's status.
wait_forwarding() {
  local child=$1 forward=$2 signal status=0
  for signal in TERM HUP INT; do
    # shellcheck disable=SC2064  # the names are fixed here, at trap time
    trap "$forward $signal" "$signal"
  done
  # A trapped signal ends a wait early; wait again until the child has ended.
  # Wait at least once: a child that ended before the first look is already
  # reaped by the shell, which keeps its status for the first wait.
  while :; do
    if wait "$child"; then status=0; else status=$?; fi
    kill -0 "$child" 2>/dev/null || break
  done
  return "$status"
}
