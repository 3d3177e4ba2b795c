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
trap 'kill "${keyring_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# An empty password creates and unlocks the login keyring, the default collection.
eval "$(printf '' | gnome-keyring-daemon --unlock --components=secrets)"
keyring_pid=${GNOME_KEYRING_PID:-}
export LUMORA_REQUIRE_KEYRING=1

# Qt's own allocations outlive main(); leaks are not what these runs look for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
