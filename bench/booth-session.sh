#!/usr/bin/env bash
# Runs a command in a private session where the booth starts on home as on an
# unattended machine, and nothing of the user's own session is touched:
#   bench/booth-session.sh COMMAND [ARGUMENTS...]
# A session bus with an unlocked keyring of its own (for the offline sign-in),
# a private Xvfb screen of 1920x1080, a temporary home and settings file
# (LUMORA_SETTINGS_FILE), no backend (a loopback port nothing listens on),
# Mesa's software OpenGL and the basic render loop the booth forces, and the
# scene graph's render-loop log on so frames can be counted. Everything is
# removed when the command ends.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: booth-session.sh COMMAND [ARGUMENTS...]" >&2; exit 2; }

if [ -z "${BOOTH_SESSION_BUS:-}" ]; then
  export BOOTH_SESSION_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'booth-session' | gnome-keyring-daemon --unlock --components=secrets >/dev/null

xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$work/display")

export LUMORA_SETTINGS_FILE=$work/settings.ini
export SUPABASE_HOST=127.0.0.1:9 SUPABASE_ANON_KEY=lumora-local-development-key
export QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=basic LIBGL_ALWAYS_SOFTWARE=1
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"
"$@"
