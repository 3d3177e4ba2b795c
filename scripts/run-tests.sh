#!/usr/bin/env bash
# Runs every test through CTest inside a private D-Bus session with a real,
# unlocked keyring, so the keychain tests talk to a Secret Service.
set -euo pipefail
build_dir=${1:?usage: run-tests.sh BUILD_DIR}

if [ -z "${LUMORA_IN_KEYRING_SESSION:-}" ]; then
  export LUMORA_IN_KEYRING_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A non-empty password creates and unlocks the login keyring, which becomes the
# default collection; an empty one leaves no collection at all. The daemon forks
# away and quits when this private bus ends.
printf 'lumora-tests' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
# It claims its bus name a moment after returning; wait, so no test starts a second daemon.
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep 'boolean true' >/dev/null && break
  sleep 0.1
done
export LUMORA_REQUIRE_KEYRING=1

# Qt's own allocations outlive main(); leaks are not what these runs look for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
