#!/usr/bin/env bash
# Prints how many screens the kiosk will have: the headless back end's
# outputs when the compositor runs headless, else the connected connectors
# of the machine's graphics cards.
set -euo pipefail
if [ "${WLR_BACKENDS:-}" = headless ]; then
  echo "${WLR_HEADLESS_OUTPUTS:-1}"
  exit 0
fi
count=0
for status in /sys/class/drm/card*-*/status; do
  [ -r "$status" ] && [ "$(cat "$status")" = connected ] && count=$((count + 1))
done
echo "$count"
