#!/usr/bin/env bash
# Runs inside the two-screen kiosk (sway, see run-kiosk.sh): places the booth's
# windows, then starts the booth and ends sway when the booth ends.
# The guests' window (title "Lumora") goes full screen on the guest output,
# the crowd's slideshow (title "Lumora diaporama") on the other one; the touch
# screen and any pen are mapped to the guest output. LUMORA_GUEST_OUTPUT and
# LUMORA_CROWD_OUTPUT name the outputs (as `swaymsg -t get_outputs` lists
# them); by default the guests get the first output and the crowd the next.
# LUMORA_GUEST_OUTPUT_TRANSFORM turns the guest output (90, 180, 270) for a
# screen mounted upright; its touches turn with it.
# The booth's command comes NUL-separated in the file LUMORA_KIOSK_COMMAND.
set -uo pipefail
here=$(dirname "$0")
mapfile -d '' -t command <"${LUMORA_KIOSK_COMMAND:?}"

mapfile -t outputs < <(swaymsg -t get_outputs -r | sed -n 's/^ *"name": "\([^"]*\)",$/\1/p')
guest=${LUMORA_GUEST_OUTPUT:-${outputs[0]:-}}
crowd=${LUMORA_CROWD_OUTPUT:-}
if [ -z "$crowd" ]; then
  for output in "${outputs[@]}"; do
    if [ "$output" != "$guest" ]; then
      crowd=$output
      break
    fi
  done
fi
echo "sway-kiosk-session.sh: guests on ${guest:-?}, slideshow on ${crowd:-none}" >&2

# Each output keeps a workspace of its own, so one window full screen on each.
swaymsg -q "workspace guests output $guest; workspace crowd output ${crowd:-$guest}; workspace crowd; workspace guests"
swaymsg -q "for_window [title=\"^Lumora\$\"] move container to workspace guests, fullscreen enable"
swaymsg -q "for_window [title=\"^Lumora diaporama\$\"] move container to workspace crowd, fullscreen enable"
swaymsg -q "input type:touch map_to_output $guest; input type:tablet_tool map_to_output $guest"
if [ -n "${LUMORA_GUEST_OUTPUT_TRANSFORM:-}" ]; then
  swaymsg -q "output $guest transform $LUMORA_GUEST_OUTPUT_TRANSFORM"
fi

status=0
bash "$here/start-booth.sh" "${command[@]}" || status=$?
echo "$status" >"${LUMORA_KIOSK_COMMAND}.status"
swaymsg -q exit
