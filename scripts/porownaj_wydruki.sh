#!/usr/bin/env bash
# Compares the printouts of two builds: the PDFs that the printing benchmark keeps
# (TAVREL_DRUK_KATALOG=<folder> build/bench/tavrel_bench_druk --benchmark_filter=Pdf),
# one folder per build. Each PDF of the second folder must pass `qpdf --check`, carry
# DejaVu Sans embedded and give, page by page, the same text as its namesake in the first
# folder (pdftotext, letter for letter). With --strony the page count may differ: then the
# text of the whole document is compared, page breaks left out.
#
#   scripts/porownaj_wydruki.sh [--strony] <folder before> <folder after>
set -uo pipefail
strony=0
if [ "${1:-}" = "--strony" ]; then strony=1; shift; fi
przed="${1:?folder before}"
po="${2:?folder after}"
for t in qpdf pdftotext pdffonts; do
  command -v "$t" >/dev/null || { echo "brak programu $t"; exit 2; }
done
bledy=0
for pdf in "$przed"/*.pdf; do
  nazwa=$(basename "$pdf")
  nowy="$po/$nazwa"
  if [ ! -f "$nowy" ]; then echo "$nazwa: brak w $po"; bledy=$((bledy + 1)); continue; fi
  if ! qpdf --check "$nowy" >/dev/null 2>&1; then echo "$nazwa: qpdf --check nie przechodzi"; bledy=$((bledy + 1)); fi
  if ! pdffonts "$nowy" | awk 'NR > 2' | grep -q 'DejaVuSans.* yes '; then
    echo "$nazwa: DejaVu Sans nie jest osadzony"; bledy=$((bledy + 1))
  fi
  a=$(mktemp) b=$(mktemp)
  pdftotext -enc UTF-8 "$pdf" "$a"
  pdftotext -enc UTF-8 "$nowy" "$b"
  if [ "$strony" = 1 ]; then
    # Without the page breaks and the footers, which follow the page count.
    for f in "$a" "$b"; do tr '\f' '\n' < "$f" | grep -v '^Strona [0-9]* z [0-9]*$' | grep -v '^$' > "$f.t"; mv "$f.t" "$f"; done
  fi
  if diff -q "$a" "$b" >/dev/null; then
    echo "$nazwa: tekst ten sam ($(grep -c $'\f' "$b" 2>/dev/null || echo 0) stron)"
  else
    echo "$nazwa: tekst się różni"; diff "$a" "$b" | head -20; bledy=$((bledy + 1))
  fi
  rm -f "$a" "$b"
done
echo "różnic: $bledy"
[ "$bledy" = 0 ]
