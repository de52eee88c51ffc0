#!/usr/bin/env bash
# Runs the reader fuzz driver for a given time over mutations (tests/fuzz/mutuj.py) of its
# seeds: the files the program's writers make, those kept in tests/programmes/dane, the
# workbooks, the archive and Tavrel.ini.
#
#   tests/fuzz/uruchom.sh [-j PROCESSES] [-s SEED] [-t LIMIT] [SECONDS] [BUILD_FOLDER]
#
# -j  drivers run side by side (default: the number of cores), each on its own batches
# -s  the seed of the mutations (default: the time); printed, so a run can be repeated
# -t  the most seconds one read of one input may take (default 120, above the archiver's own
#     bound): a read that runs over is a hang, reported as a fault
# The build folder (build-fuzz by default) is configured with -DTAVREL_FUZZ=ON, under the
# address and undefined-behaviour sanitizers:
#
#   cmake -S . -B build-fuzz -G Ninja -DTAVREL_FUZZ=ON -DTAVREL_PCH=OFF -DCMAKE_BUILD_TYPE=Debug
#   cmake --build build-fuzz --target tavrel_fuzz_czytniki
#   tests/fuzz/uruchom.sh -j 3 600
#
# Inputs that end in a fault are kept in BUILD_FOLDER/fuzz-znaleziska with the driver's
# report. At the end one line per reader: "NAME: tried N, past the opening check M".
set -euo pipefail
cd "$(dirname "$0")/../.."
procesy="$(nproc)"
ziarno="$(date +%s)"
limit=120
while getopts "j:s:t:" o; do
  case "$o" in
    j) procesy="$OPTARG" ;;
    s) ziarno="$OPTARG" ;;
    t) limit="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
czas="${1:-600}"
build="${2:-build-fuzz}"
driver="$build/tests/fuzz/tavrel_fuzz_czytniki"
[ -x "$driver" ] || { echo "build it first: cmake -S . -B $build -G Ninja -DTAVREL_FUZZ=ON -DTAVREL_PCH=OFF -DCMAKE_BUILD_TYPE=Debug && cmake --build $build --target tavrel_fuzz_czytniki"; exit 2; }
driver="$(realpath "$driver")"
# The fixtures' databases are many small files: on a memory file system when there is one.
tmp="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm
praca="$(mktemp -d "$tmp/tavrel_fuzz.XXXXXX")"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$praca"' EXIT
export TMPDIR="$praca"
znaleziska="$build/fuzz-znaleziska"
mkdir -p "$praca/ziarna" "$znaleziska"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$driver" --ziarna "$praca/ziarna" >/dev/null 2>&1
"$driver" --lista >"$praca/czytniki" 2>/dev/null
echo "seed: $ziarno (repeat with: tests/fuzz/uruchom.sh -j $procesy -s $ziarno $czas $build)"
mutuj="$(dirname "$0")/mutuj.py"
koniec=$((SECONDS + czas))
naPartie=10

# One driver's loop: batch after batch of mutants (their randomness from the seed, the
# driver's number and the batch's), until the time is up. Three batches of four are aimed:
# a mutant of each reader's seeds in turn, read by the readers of its seed; every fourth is
# read by every reader (a file meant for one reader fed to all). Counts go to licznik.W,
# faults to bledy.W, each written before its inputs are kept, so that no step of keeping
# them can lose it; the loop runs without -e (a step that fails is said, not an end of the
# loop), and its end is marked in koniec.W: a loop that ended otherwise is a fault too.
pracuj() {
  set +e
  local w="$1" partia=0 katalog="$praca/w$1"
  mkdir -p "$katalog"
  : >"$praca/licznik.$w"
  : >"$praca/bledy.$w"
  while [ "$SECONDS" -lt "$koniec" ]; do
    partia=$((partia + 1))
    rm -rf "$katalog/mutanty" && mkdir "$katalog/mutanty"
    local tryb=(--celowane) ile=$((naPartie * 4)) lista="$praca/czytniki"
    if [ $((partia % 4)) -eq 0 ]; then tryb=(); ile=$naPartie; lista=""; fi
    python3 "$mutuj" "$praca/ziarna" "$katalog/mutanty" "$ziarno-$w-$partia" "$ile" $lista || continue
    local rc=0
    # The driver's own watchdog names a hang; this bound only catches a driver that is stuck
    # where its watchdog cannot fire.
    timeout -s KILL $((limit * 50 * naPartie)) "$driver" --limit "$limit" "${tryb[@]}" "$katalog/mutanty"/* >"$katalog/raport" 2>&1 || rc=$?
    grep $'^licznik\t' "$katalog/raport" >>"$praca/licznik.$w" || true
    if [ "$rc" -ne 0 ]; then
      local cel="$znaleziska/s${ziarno}_w${w}_p${partia}"
      local opis
      opis="$(grep -m1 -E 'FAULT|ERROR|runtime error' "$katalog/raport" || tail -1 "$katalog/raport")"
      echo "fault in driver $w, batch $partia (exit $rc): $opis (kept in $cel)" >>"$praca/bledy.$w"
      echo "fault in driver $w, batch $partia (exit $rc): $opis (kept in $cel)"
      mkdir -p "$cel" && cp -r "$katalog/mutanty"/. "$cel/" && cp "$katalog/raport" "$cel/" ||
        echo "  (the inputs of that fault could not all be kept in $cel)"
      # The inputs after the faulty one were not read (a hang or a sanitizer's report loses
      # the batch's counts).
    fi
  done
  : >"$praca/koniec.$w"
}

for w in $(seq 1 "$procesy"); do
  pracuj "$w" &
done
wait

for w in $(seq 1 "$procesy"); do
  [ -e "$praca/koniec.$w" ] || echo "fault: the loop of driver $w ended before its time (its faults may be missing)" >>"$praca/bledy.$w"
done
bledy=$(cat "$praca"/bledy.* | wc -l)
# Per reader, in the driver's order: inputs tried and those past its opening check.
cut -f1 "$praca/czytniki" | while IFS= read -r nazwa; do
  awk -F'\t' -v n="$nazwa" '$2 == n { t += $3; m += $4 } END { printf "%s: tried %d, past the opening check %d\n", n, t, m }' \
    "$praca"/licznik.*
done
echo "time: ${czas}s, processes: $procesy, seed: $ziarno, faults: $bledy (kept in $znaleziska)"
[ "$bledy" -eq 0 ]
