#!/usr/bin/env bash
# Runs every test through CTest inside a private D-Bus session with a real,
# unlocked keyring, so the keychain tests talk to a Secret Service.
set -euo pipefail
build_dir=${1:?usage: run-tests.sh BUILD_DIR [CTEST OPTIONS...]}

if [ -z "${LUMORA_IN_KEYRING_SESSION:-}" ]; then
  export LUMORA_IN_KEYRING_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi

jobs=${LUMORA_TEST_JOBS:-$(nproc)}
ctest_resources=()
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

# A private print server with a PDF queue, so the print tests print for real
# and read the pages back. It listens on a socket of its own (CUPS_SERVER), so
# it never meets the machine's own print server or another test run's. The PDF
# back end reads its settings from /etc/cups only, one file per queue: each of
# this run's queues gets its own output folder there.
if [ "$(id -u)" -eq 0 ] && command -v cupsd >/dev/null && [ -x /usr/lib/cups/backend/cups-pdf ]; then
  cups_root="$scratch/cups"
  queue="LumoraPDF_$$"
  mkdir -p "$cups_root/etc/ppd" "$cups_root/spool/tmp" "$cups_root/state" "$cups_root/cache" "$cups_root/log" "$cups_root/pdf"
  chmod 755 "$scratch" "$cups_root"
  cat >"$cups_root/etc/cupsd.conf" <<EOF
Listen $cups_root/cups.sock
Browsing No
WebInterface No
LogLevel warn
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  cat >"$cups_root/etc/cups-files.conf" <<EOF
ServerRoot $cups_root/etc
RequestRoot $cups_root/spool
TempDir $cups_root/spool/tmp
StateDir $cups_root/state
CacheDir $cups_root/cache
AccessLog $cups_root/log/access_log
ErrorLog $cups_root/log/error_log
PageLog $cups_root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
EOF
  # A PDF queue writing into its own folder, and a queue whose printer is
  # unplugged: nothing listens on the discard port, so the server keeps
  # trying to reach it and holds what it is given.
  add_queues() {
    local suffix=$1
    mkdir -p "$cups_root/pdf$suffix"
    printf 'Out %s\nAnonDirName %s\n' "$cups_root/pdf$suffix" "$cups_root/pdf$suffix" >"/etc/cups/cups-pdf-$queue$suffix.conf"
    lpadmin -p "$queue$suffix" -E -v "cups-pdf:/$queue$suffix" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    lpadmin -p "$unreachable_queue$suffix" -E -v "socket://127.0.0.1:9" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  }
  unreachable_queue="LumoraUnplugged_$$"
  cupsd -f -c "$cups_root/etc/cupsd.conf" -s "$cups_root/etc/cups-files.conf" &
  cupsd_pid=$!
  trap 'kill "$cupsd_pid" 2>/dev/null; rm -f /etc/cups/cups-pdf-"$queue".conf /etc/cups/cups-pdf-"$queue"_p*.conf; rm -rf "$scratch"' EXIT
  export CUPS_SERVER="$cups_root/cups.sock"
  for _ in $(seq 50); do [ -S "$CUPS_SERVER" ] && break; sleep 0.1; done
  add_queues ""
  # One pair more for each test that may run at once: CTest hands them out
  # (tests/support/run-test.sh picks its own), so tests printing side by
  # side never read each other's pages.
  resources="$scratch/resources.json"
  pool=""
  for slot in $(seq 0 $((jobs - 1))); do
    add_queues "_p$slot"
    pool="$pool${pool:+,}{\"id\":\"p$slot\",\"slots\":1}"
  done
  printf '{"version":{"major":1,"minor":0},"local":[{"print_queue":[%s]}]}\n' "$pool" >"$resources"
  export LUMORA_TEST_PRINTER="$queue" LUMORA_TEST_PDF_DIR="$cups_root/pdf"
  export LUMORA_TEST_UNREACHABLE_PRINTER="$unreachable_queue"
  ctest_resources=(--resource-spec-file "$resources")
fi
# Without the queue the print tests fail here rather than skip.
export LUMORA_REQUIRE_CUPS=1

# Each screen test draws with Mesa's software OpenGL, which compiles every
# shader to machine code; one cache for the whole run lets a test reuse what
# the others compiled instead of filling a cache folder of its own.
export MESA_SHADER_CACHE_DIR="$scratch/mesa-shaders"
# GStreamer (under Qt Multimedia) keeps the list of its plugins in the cache
# folder, which each test has of its own: without one list for the run, every
# test that plays or records starts by loading each plugin to rebuild it.
export GST_REGISTRY="$scratch/gstreamer-registry.bin"

# Qt's own allocations outlive main(); leaks are not what these runs look for.
# The rest only makes the run cheaper, as every allocation of Qt and Mesa goes
# through the sanitizer: ten frames of the allocating and freeing stacks name
# the code at fault (the faulting access keeps its whole stack); freed memory
# stays mapped; the shadow of a large block is cleared in place, not handed
# back to the kernel, whose page-table flushes reach every core; and freed
# blocks wait in a quarantine of 64 MB, not 256, before they are handed out
# again: a screen test frees a frame's buffers at every frame, and with the
# larger quarantine each test touched hundreds of megabytes of fresh pages
# (an eighth less CPU for the whole run), while a block used after its free
# within the last 64 MB of frees is still caught.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:malloc_context_size=10:allocator_release_to_os_interval_ms=-1:clear_shadow_mmap_threshold=33554432:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

shift
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" "${ctest_resources[@]}" "$@"
