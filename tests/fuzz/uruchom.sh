#!/usr/bin/env bash
# Runs the reader fuzz driver for a given time over mutations of the exchange files the
# program's writers make (and the files the tests keep in tests/programmes/dane).
#
#   tests/fuzz/uruchom.sh [SECONDS] [BUILD_FOLDER]
#
# The build folder (build-fuzz by default) is configured with -DTAVREL_FUZZ=ON. Inputs that
# end in a fault are kept in BUILD_FOLDER/fuzz-znaleziska with the driver's report.
set -euo pipefail
cd "$(dirname "$0")/../.."
czas="${1:-600}"
build="${2:-build-fuzz}"
driver="$build/tests/fuzz/tavrel_fuzz_czytniki"
[ -x "$driver" ] || { echo "build it first: cmake -S . -B $build -DTAVREL_FUZZ=ON -DTAVREL_PCH=OFF -DCMAKE_BUILD_TYPE=Debug && cmake --build $build --target tavrel_fuzz_czytniki"; exit 2; }
praca="$(mktemp -d)"
trap 'rm -rf "$praca"' EXIT
znaleziska="$build/fuzz-znaleziska"
mkdir -p "$praca/ziarna" "$znaleziska"
"$driver" --ziarna "$praca/ziarna" >/dev/null
cp tests/programmes/dane/*.txt "$praca/ziarna/"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
koniec=$((SECONDS + czas))
partia=0
wejscia=0
odczyty=0
bledy=0
while [ "$SECONDS" -lt "$koniec" ]; do
  partia=$((partia + 1))
  rm -rf "$praca/mutanty" && mkdir "$praca/mutanty"
  python3 - "$praca/ziarna" "$praca/mutanty" "$partia" <<'PY'
import os, random, sys
ziarna, cel, nr = sys.argv[1], sys.argv[2], int(sys.argv[3])
rnd = random.Random(nr)
pliki = sorted(os.listdir(ziarna))
# Tokens the readers meet in their fields: numbers that are none, separators, line ends,
# markers, long runs, bytes outside the code page.
tokeny = [b"NaN", b"inf", b"-inf", b"1e19", b"-1e400", b"|", b";", b"\t", b"\r\n", b"\n", b"\r", b"", b"0", b"-1",
          b"32768", b"99999999999", b"31.02.2024", b"[Partia]", b"[PartiaG]", b"[PartiaAuj]", b"[WynikPartiaAuj]",
          b"[PartiaGruzlica]", b"[PartiaASF]", b"[WynikPartiaASF]", b"P123", b"T", b"N", b"=HYPERLINK(\"x\")", b"\x00", b"\xff\xfe", b"x" * 5000,
          b"<!DOCTYPE a [<!ENTITY b \"c\">]>", b"&b;", b"1401", b"15.03.2024"]
for i in range(20):
    dane = bytearray(open(os.path.join(ziarna, rnd.choice(pliki)), "rb").read())
    for _ in range(rnd.randint(1, 8)):
        r = rnd.random()
        p = rnd.randint(0, len(dane)) if dane else 0
        if r < 0.25 and dane:
            dane[rnd.randrange(len(dane))] = rnd.randrange(256)
        elif r < 0.45:
            dane[p:p] = rnd.choice(tokeny)
        elif r < 0.6 and dane:
            k = rnd.randint(1, 64)
            del dane[p:p + k]
        elif r < 0.75:
            # A field replaced by a token: between two separators.
            s = [j for j, b in enumerate(dane) if b in b"|;\t"]
            if len(s) > 1:
                j = rnd.randrange(len(s) - 1)
                dane[s[j] + 1:s[j + 1]] = rnd.choice(tokeny)
        elif r < 0.9 and dane:
            # A line repeated, or two lines swapped.
            linie = bytes(dane).split(b"\r\n")
            a, b = rnd.randrange(len(linie)), rnd.randrange(len(linie))
            if rnd.random() < 0.5:
                linie.insert(a, linie[b])
            else:
                linie[a], linie[b] = linie[b], linie[a]
            dane = bytearray(b"\r\n".join(linie))
        else:
            dane = dane[: rnd.randint(0, len(dane))]
    open(os.path.join(cel, "m%05d_%02d" % (nr, i)), "wb").write(dane)
PY
  n=$(ls "$praca/mutanty" | wc -l)
  wejscia=$((wejscia + n))
  if "$driver" "$praca/mutanty"/* >"$praca/raport" 2>&1; then
    odczyty=$((odczyty + $(sed -n 's/.* \([0-9]*\) reads,.*/\1/p' "$praca/raport" | tail -1)))
  else
    bledy=$((bledy + 1))
    mkdir -p "$znaleziska/partia$partia"
    cp "$praca/mutanty"/* "$praca/raport" "$znaleziska/partia$partia/"
    echo "fault in batch $partia: $(grep -m1 -E 'FAULT|ERROR|runtime error' "$praca/raport" || tail -1 "$praca/raport")"
  fi
done
echo "inputs: $wejscia, reads (of batches without a fault): $odczyty, time: ${czas}s, batches with a fault: $bledy (kept in $znaleziska)"
[ "$bledy" -eq 0 ]
