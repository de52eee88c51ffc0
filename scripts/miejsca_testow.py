#!/usr/bin/env python3
"""Checks the places the tests hold in a run against what they cost (tests/koszty_testow.txt).

    scripts/miejsca_testow.py SOURCE_FOLDER

A run counts its places in halves (ctest's resource "miejsca", tests/CMakeLists.txt): every
test takes a whole place but those of testy_czekajace (half of one) and testy_tylko_czekajace
(none), so that beside the tests that wait the cores keep their share of tests that work. A
test is placed by the share of a core its processes kept busy in a whole run (the costs'
third column, scripts/koszty_testow.py): one that took five seconds or more at under a
quarter of a core mostly waits and holding a whole place keeps a core idle (a share under
half a core is the half-place list's, but the work a test hands to the database server or to
the program it starts is not in its share), one in the half-place list that kept half a core
busy or more works, and one in the no-place list that kept a tenth of a core busy or more
over two seconds does not only wait. A class holding a test of both kinds of entry (the
program's databases and a server's) is placed by the busier. Prints what is misplaced; exits
1 then."""
import re
import sys
from pathlib import Path

NAJKROTSZY = 2.0     # a test shorter than that is placed as it is, whatever it does
CZEKA = 0.25         # a whole place held for five seconds or more under that mostly waits
DLUGI = 5.0
POL_MIEJSCA = 0.5    # half a place held at that or more works
BEZ_MIEJSCA = 0.1    # no place held at that or more does not only wait


def listy(cmake):
    wynik = {}
    for nazwa in ("testy_czekajace", "testy_tylko_czekajace"):
        m = re.search(r"set\(" + nazwa + r"\s(.*?)\)", cmake, re.S)
        wynik[nazwa] = set(m.group(1).split()) if m else set()
    return wynik


def koszty(tekst):
    klasy = {}  # class -> (longest seconds, busiest share)
    for wiersz in tekst.splitlines():
        czesci = wiersz.split()
        if len(czesci) != 3 or czesci[0].startswith("zrodla."):
            continue
        klasa = czesci[0].split(".")[1]
        sekundy, rdzenie = float(czesci[1]), float(czesci[2])
        s, r = klasy.get(klasa, (0.0, 0.0))
        klasy[klasa] = (max(s, sekundy), max(r, rdzenie))
    return klasy


def zle(cmake, tekst_kosztow):
    l = listy(cmake)
    czekajace, tylko = l["testy_czekajace"], l["testy_tylko_czekajace"]
    wynik = []
    for klasa, (sekundy, rdzenie) in sorted(koszty(tekst_kosztow).items()):
        if klasa in tylko:
            if rdzenie >= BEZ_MIEJSCA and sekundy >= NAJKROTSZY:
                wynik.append(f"{klasa}: {rdzenie:.2f} of a core over {sekundy:.1f} s, takes no place (testy_tylko_czekajace)")
        elif klasa in czekajace:
            if rdzenie >= POL_MIEJSCA:
                wynik.append(f"{klasa}: {rdzenie:.2f} of a core over {sekundy:.1f} s, takes half a place (testy_czekajace)")
        elif rdzenie < CZEKA and sekundy >= DLUGI:
            wynik.append(f"{klasa}: {rdzenie:.2f} of a core over {sekundy:.1f} s, holds a whole place")
    return wynik


def sprawdz_regule():
    cmake = "set(testy_czekajace\n  A\n  B\n)\nset(testy_tylko_czekajace\n  C\n  D\n)\n"
    przypadki = [
        ("a whole place kept by a test that works", "x.E 30.0 0.90", []),
        ("a whole place kept by one that waits", "x.E 30.0 0.20", ["E: 0.20 of a core over 30.0 s, holds a whole place"]),
        ("a whole place kept by one that waits a while", "x.E 30.0 0.40", []),
        ("a short one is not counted", "x.E 4.5 0.05", []),
        ("half a place for one that works",
         "x.A 10.0 0.70", ["A: 0.70 of a core over 10.0 s, takes half a place (testy_czekajace)"]),
        ("half a place for one that waits", "x.B 10.0 0.05", []),
        ("no place for one that works a little",
         "x.C 10.0 0.15", ["C: 0.15 of a core over 10.0 s, takes no place (testy_tylko_czekajace)"]),
        ("the busier entry of a class", "x.C 10.0 0.02\nx.C.serwer 12.0 0.30",
         ["C: 0.30 of a core over 12.0 s, takes no place (testy_tylko_czekajace)"]),
        ("no share measured", "x.E 30.0", []),
        ("the source checks", "zrodla.Samodzielne 13.9 0.10", []),
    ]
    bledy = 0
    for opis, tekst, oczekiwane in przypadki:
        if zle(cmake, tekst) != oczekiwane:
            print(f"FAIL {opis}: {zle(cmake, tekst)} instead of {oczekiwane}")
            bledy += 1
    print(f"{len(przypadki) - bledy} of {len(przypadki)} cases")
    return 1 if bledy else 0


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--sprawdz-regule":
        return sprawdz_regule()
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    zrodla = Path(sys.argv[1])
    wynik = zle((zrodla / "tests/CMakeLists.txt").read_text(encoding="utf-8"),
                (zrodla / "tests/koszty_testow.txt").read_text(encoding="utf-8"))
    for w in wynik:
        print(w)
    if wynik:
        print(f"{len(wynik)} tests hold places other than they cost (tests/CMakeLists.txt, tests/koszty_testow.txt)")
        return 1
    print("every test holds the places it costs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
