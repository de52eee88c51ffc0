#!/usr/bin/env bash
# Measures the build the way a new machine meets it, so that a change can be compared:
#   cold test  - a fresh clone with an empty compiler cache: the README's test command
#                (scripts/test.sh: build and the whole test suite);
#   cold run   - a fresh clone with an empty compiler cache: scripts/run.sh until the program's
#                first window shows (on a private X server, a new program folder);
#   warm       - after the cold test, one programme .cpp changed: the test command's build
#                (scripts/build.sh) again;
#   clone      - a second fresh clone of the same commit built with the cache the cold test filled.
# Each cold figure is taken RUNS times (default 3) and the median given. The packages must be
# installed already (scripts/deps.sh). Only committed work is measured (the clone is of HEAD).
#
#   scripts/build-time.sh [what...]     what: cold-test cold-run warm clone (default all)
#   RUNS=3 CORES=0,1 scripts/build-time.sh
# CORES is the taskset core list (default 0,1); JOBS follows it unless set. The machine's load
# (uptime) is printed beside every figure: on a busy machine wall times mean little, the CPU
# time (user+system of everything the command ran) less so.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
runs=${RUNS:-3}
cores=${CORES:-0,1}
ncores=$(taskset -c "$cores" nproc)
jobs=${JOBS:-$ncores}
what=("$@")
[ ${#what[@]} -gt 0 ] || what=(cold-test cold-run warm clone)
work=$(mktemp -d /tmp/tavrel-build-time.XXXXXX); chmod 755 "$work"
xpid=""
apid=""
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
wants() { local w; for w in "${what[@]}"; do [ "$w" = "$1" ] && return 0; done; return 1; }
load() { uptime | sed 's/.*load average: /load /'; }
median() { sort -n | awk '{a[NR]=$1} END {if (NR) print (NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2)}'; }
fresh_clone() {
  git clone -q "$src" "$1"
  git -C "$1" checkout -q "$(git -C "$src" rev-parse HEAD)"
}
# Runs a command on the cores asked for, with an empty or given cache; prints
# "wall user+sys" seconds. $1: cache folder, $2: folder, rest: command.
timed() {
  local cache=$1 dir=$2 t
  shift 2
  t=$(mktemp)
  (cd "$dir" && CCACHE_DIR=$cache JOBS=$jobs /usr/bin/time -f "%e %U %S" -o "$t" taskset -c "$cores" "$@") >>"$work/log" 2>&1 ||
    { echo "failed: $* in $dir (log: $work/log)" >&2; KEEP=1; exit 1; }
  awk '{printf "%.0f %.0f\n", $1, $2 + $3}' "$t"
  rm -f "$t"
}
report() {  # $1: name, $2: file of "wall cpu load..." lines
  local i=0
  while read -r wall cpu rest; do
    i=$((i + 1))
    printf '%-10s run %d: %5d s wall, %5d s CPU  (%s)\n' "$1" "$i" "$wall" "$cpu" "$rest"
  done <"$2"
  printf '%-10s median: %5s s wall, %5s s CPU\n' "$1" "$(cut -d' ' -f1 "$2" | median)" "$(cut -d' ' -f2 "$2" | median)"
}
# Where a build's time went, from ninja's log in its build folder ($1): the steps' own
# times (each step's wall time; with JOBS steps at once they add up to about JOBS times
# the build's wall time) summed by kind, and the ten longest steps.
breakdown() {
  [ -f "$1/.ninja_log" ] || return 0
  awk 'NR > 1 && !seen[$1 " " $2 " " $5]++ {
         t = ($2 - $1) / 1000; o = $4
         if (o ~ /\.gch$/) k = "precompiled headers"
         else if (o ~ /mocs_compilation[^\/]*\.o$/) k = "moc output compiled"
         else if (o ~ /\/[Uu]nity\/.*\.o$/) k = "batches"
         else if (o ~ /\.o$/) k = "files compiled alone"
         else if (o ~ /autogen/) k = "moc and uic"
         else if (o ~ /\.a$/ || o !~ /\//) k = "linking"
         else k = "other"
         sum[k] += t; n[k]++; all += t; steps++
         printf "%9.1f  %s\n", t, o > "/dev/stderr"
       }
       END {
         for (k in sum) printf "  %7.0f s %5d steps  %s\n", sum[k], n[k], k | "sort -rn"
         close("sort -rn")
         printf "  %7.0f s %5d steps  all\n", all, steps
       }' "$1/.ninja_log" 2>"$work/steps"
  echo "  longest steps:"
  sort -rn "$work/steps" | sed -n 1,10p
}
echo "Commit $(git rev-parse --short HEAD), cores $cores, JOBS=$jobs, $(load)"

if wants cold-test || wants warm || wants clone; then
  for i in $(seq "$runs"); do
    wants cold-test || [ "$i" -eq 1 ] || break
    rm -rf "$work/t" "$work/cache"
    fresh_clone "$work/t"
    mkdir "$work/cache"
    l=$(load)
    r=$(timed "$work/cache" "$work/t" scripts/test.sh) || { KEEP=1; exit 1; }
    echo "$r $l" >>"$work/cold-test"
  done
  if wants cold-test; then
    report "cold test" "$work/cold-test"
    breakdown "$work/t/build"
  fi
  if wants warm; then
    # A real change of code (a touch alone, or a comment, would come from the cache).
    f=$(cd "$work/t" && git ls-files 'programmes/*.cpp' | sed -n 1p)
    for i in $(seq "$runs"); do
      printf '\n[[maybe_unused]] static const int tavrelZmianaProbna%s = %s;\n' "$i$RANDOM" "$RANDOM" >>"$work/t/$f"
      l=$(load)
      r=$(timed "$work/cache" "$work/t" scripts/build.sh) || { KEEP=1; exit 1; }
      echo "$r $l" >>"$work/warm"
      git -C "$work/t" checkout -q -- "$f"
    done
    echo "(warm: changed $f)"
    report "warm" "$work/warm"
  fi
  if wants clone; then
    fresh_clone "$work/c"
    l=$(load)
    r=$(timed "$work/cache" "$work/c" scripts/build.sh) || { KEEP=1; exit 1; }
    echo "$r $l" >>"$work/clone"
    report "clone" "$work/clone"
    rm -rf "$work/c"
  fi
  rm -rf "$work/t"
fi

if wants cold-run; then
  # The program's first window on a private X server: a new program folder shows the first
  # administrator's window, the first thing a new user sees.
  display=$((100 + RANDOM % 400))
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  sleep 1
  for i in $(seq "$runs"); do
    rm -rf "$work/r" "$work/cache" "$work/home"
    fresh_clone "$work/r"
    mkdir -p "$work/cache" "$work/home/run"
    chmod 700 "$work/home/run"
    l=$(load)
    start=$(date +%s.%N)
    t=$(mktemp)
    (cd "$work/r" && DISPLAY=":$display" QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_RUNTIME_DIR="$work/home/run" \
      TAVREL_PROGRAM_DIR="$work/home/Tavrel" CCACHE_DIR="$work/cache" JOBS=$jobs \
      exec /usr/bin/time -f "%e %U %S" -o "$t" taskset -c "$cores" scripts/run.sh) >>"$work/log" 2>&1 &
    apid=$!
    shown=""
    while kill -0 "$apid" 2>/dev/null; do
      for w in $(xwininfo -display ":$display" -root -children 2>/dev/null | awk '/^ +0x/ {print $1}'); do
        if xwininfo -display ":$display" -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable'; then shown=1; break; fi
      done
      [ -n "$shown" ] && break
      sleep 0.5
    done
    end=$(date +%s.%N)
    [ -n "$shown" ] || { echo "scripts/run.sh ended without a window (log: $work/log)" >&2; KEEP=1; exit 1; }
    # The build's CPU time: the program itself has only just started.
    # (scripts/run.sh ends in the program itself, the one child of the timer)
    for p in $(pgrep -P "$apid" || true); do kill "$p" 2>/dev/null || true; done
    wait "$apid" 2>/dev/null || true
    apid=""
    cpu=$(awk 'NF == 3 {printf "%.0f", $2 + $3}' "$t")
    rm -f "$t"
    echo "$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.0f", b - a}') ${cpu:-0} $l" >>"$work/cold-run"
  done
  report "cold run" "$work/cold-run"
  breakdown "$work/r/build"
fi
echo "Done, $(load)"
