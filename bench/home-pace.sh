#!/usr/bin/env bash
# The home screen at the camera's pace, and the start, each against a bare
# Qt Quick window showing the same stream, and the home screen without the
# live view against a bare window showing the dock's same icons (light squares
# and moving glyphs), in
# one run:
#   bench/home-pace.sh BUILD_DIR [SECONDS] [STARTS] [ROUNDS]
# BUILD_DIR holds the booth (src/app/lumora) and bench/lumora_home_pace_rig
# (a release build with -DLUMORA_BUILD_BENCH=ON). The programs run in turn on
# a private Xvfb screen of 1920x1080 in 1280x800 windows, with Mesa's software
# OpenGL and the basic render loop the booth forces. The booth starts on home
# with the simulated Canon body's live view, signed in offline from a private
# keyring, with no backend. After a warm-up each is watched for SECONDS
# (default 20): CPU time per second from /proc, frames drawn per second from
# the scene graph's render-loop log. The two take turns for ROUNDS rounds
# (default 3) and each figure is the median of its rounds, so a change in the
# machine's load during the run weighs on both alike. A second watch of the
# booth, with the items' dirty log on, tells the frames that showed a new
# camera picture from the frames something else asked for. The start is the
# time from exec to the first frame drawn, the median of STARTS starts of each
# (default 5, the two programs in turn, each first in every other pair). The load average is printed beside
# the figures: they are comparable only at a load below the number of cores.
# Last, the event keeps the live view off home (the camera's frames then wait
# until a screen shows them) and the booth takes turns with the rig's window
# of the dock's icons in the same way. The idle benchmark
# (lumora_home_idle_bench, run by make bench) holds the goals of home without
# the live view and of the screensaver.
set -euo pipefail
build=${1:?usage: home-pace.sh BUILD_DIR [SECONDS] [STARTS] [ROUNDS]}
seconds=${2:-20}
starts=${3:-5}
rounds=${4:-3}
warmup=8
booth=$build/src/app/lumora
rig=$build/bench/lumora_home_pace_rig
for program in "$booth" "$rig"; do
  [ -x "$program" ] || { echo "missing $program (configure with -DLUMORA_BUILD_BENCH=ON)" >&2; exit 1; }
done

# A private session: bus, keyring, screen, home and settings (booth-session.sh).
if [ -z "${BOOTH_SESSION_BUS:-}" ]; then
  exec bash "$(dirname "$0")/booth-session.sh" bash "$0" "$@"
fi
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

ticks=$(getconf CLK_TCK)
now() { date +%s.%N; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
frames_in() { grep -ci 'frame rendered' "$1" || true; }

# Runs one program on home, prints "cpu_per_s frames_per_s" after the warm-up.
measure() {
  local log=$work/$1.log
  shift
  "$@" >"$log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  sleep "$warmup"
  local cpu0 frames0 t0 cpu1 frames1 t1
  cpu0=$(cpu_ticks "$pid"); frames0=$(frames_in "$log"); t0=$(now)
  sleep "$seconds"
  cpu1=$(cpu_ticks "$pid"); frames1=$(frames_in "$log"); t1=$(now)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v c0="$cpu0" -v c1="$cpu1" -v n0="$frames0" -v n1="$frames1" -v t0="$t0" -v t1="$t1" -v hz="$ticks" \
      'BEGIN { printf "%.3f %.1f\n", (c1 - c0) / hz / (t1 - t0), (n1 - n0) / (t1 - t0) }'
}

# Runs the booth on home with the dirty-items log, prints "frames camera_frames":
# a camera frame is one whose dirty items hold the live view.
count_camera_frames() {
  local log=$work/dirty.log
  QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true;qt.quick.dirty.debug=true" "$@" >"$log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  sleep "$warmup"
  local from
  from=$(wc -l <"$log")
  sleep "$seconds"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  tail -n +"$((from + 1))" "$log" | awk '
    /CanonEvfPreviewView/ { camera = 1 }
    tolower($0) ~ /frame rendered/ { frames++; if (camera) shown++; camera = 0 }
    END { printf "%d %d\n", frames, shown }'
}

# Runs one program until its first frame, prints the seconds from exec to it.
first_frame() {
  local log=$work/start.log
  local started
  started=$(now)
  "$@" >"$log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  local first=""
  for _ in $(seq 6000); do
    if grep -qi 'frame rendered' "$log"; then first=$(now); break; fi
    sleep 0.005
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v s="$started" -v f="${first:-0}" 'BEGIN { printf "%.3f\n", (f > 0 ? f - s : -1) }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# Lets the booth and a rig window take turns for the rounds; leaves the
# medians "booth_cpu booth_fps bare_cpu bare_fps" in $work/figures.
take_turns() {
  : >"$work/bare.rounds"
  : >"$work/booth.rounds"
  for _ in $(seq "$rounds"); do
    measure bare "$rig" "$1" >>"$work/bare.rounds"
    measure booth "$booth" --windowed >>"$work/booth.rounds"
  done
  echo "CPU (cores) of each round, booth: $(cut -d' ' -f1 "$work/booth.rounds" | xargs), bare window: $(cut -d' ' -f1 "$work/bare.rounds" | xargs)"
  local program column figures=()
  for program in booth bare; do
    for column in 1 2; do figures+=("$(cut -d' ' -f"$column" "$work/$program.rounds" | median)"); done
  done
  echo "${figures[*]}" >"$work/figures"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
"$rig" prepare
take_turns bare
read -r app_cpu app_fps bare_cpu bare_fps <"$work/figures"
echo "load average after the home measure: $(cut -d' ' -f1-3 /proc/loadavg)"
read -r all_frames camera_frames < <(count_camera_frames "$booth" --windowed)
: >"$work/bare.starts"
: >"$work/booth.starts"
# Each program goes first in every other pair: a start right after the other
# program's is not the same as one after its own.
for i in $(seq "$starts"); do
  if ((i % 2)); then
    first_frame "$rig" bare >>"$work/bare.starts"
    first_frame "$booth" --windowed >>"$work/booth.starts"
  else
    first_frame "$booth" --windowed >>"$work/booth.starts"
    first_frame "$rig" bare >>"$work/bare.starts"
  fi
done
bare_start=$(median <"$work/bare.starts")
app_start=$(median <"$work/booth.starts")
echo "load average after the starts: $(cut -d' ' -f1-3 /proc/loadavg)"
grep -q 'Auto-Login HORS LIGNE' "$work/booth.log" || echo "warning: the booth did not sign in offline; it may not be on home" >&2
grep -q 'Canon EVF' "$work/booth.log" || echo "warning: the booth's Canon live view did not start" >&2

"$rig" prepare still
take_turns motions
read -r still_cpu still_fps motions_cpu motions_fps <"$work/figures"
echo "load average after the home measure without the live view: $(cut -d' ' -f1-3 /proc/loadavg)"
grep -q 'Auto-Login HORS LIGNE' "$work/booth.log" || echo "warning: the booth did not sign in offline; it may not be on home" >&2

awk -v bs="$bare_start" -v bc="$bare_cpu" -v bf="$bare_fps" -v as="$app_start" -v ac="$app_cpu" -v af="$app_fps" \
    -v camera="$(awk 'BEGIN { print 1000 / 42 }')" -v all="$all_frames" -v shown="$camera_frames" 'BEGIN {
  printf "%-34s %10s %10s\n", "", "booth", "bare window"
  printf "%-34s %10.3f %10.3f\n", "start to first frame (s, median)", as, bs
  printf "%-34s %10.3f %10.3f\n", "CPU (cores, median)", ac, bc
  printf "%-34s %10.1f %10.1f\n", "frames drawn per second", af, bf
  if (bs > 0) printf "Start-up, booth / bare window: %.2f\n", as / bs
  if (bc > 0) printf "Home CPU, booth / bare window: %.2f\n", ac / bc
  printf "Home frames drawn / camera frames (%.1f per second): %.2f\n", camera, af / camera
  if (bf > 0) printf "Home frames drawn, booth / bare window (which draws only camera frames): %.2f\n", af / bf
  if (shown > 0) printf "Home frames drawn / camera frames shown (%d of %d frames): %.2f\n", shown, all, all / shown
}'
awk -v bc="$motions_cpu" -v bf="$motions_fps" -v ac="$still_cpu" -v af="$still_fps" 'BEGIN {
  printf "\n%-34s %10s %10s\n", "home without the live view", "booth", "bare icons"
  printf "%-34s %10.3f %10.3f\n", "CPU (cores, median)", ac, bc
  printf "%-34s %10.1f %10.1f\n", "frames drawn per second", af, bf
  if (bc > 0) printf "Home without the live view CPU, booth / bare icons: %.2f\n", ac / bc
  if (bf > 0) printf "Home without the live view frames drawn, booth / bare icons: %.2f\n", af / bf
}'
