#!/usr/bin/env python3
"""Writes the tests' costs (tests/koszty_testow.txt) from a whole run's cost report.

    TAVREL_TEST_ZUZYCIE=/tmp/zuzycie.txt scripts/test.sh
    scripts/koszty_testow.py /tmp/zuzycie.txt [tests/koszty_testow.txt] > new.txt

Each line is "NAME SECONDS CORES": the test's wall time in a whole run (a first run starts the
longest first, tests/CMakeLists.txt) and the share of a core its processes kept busy in it
(CPU / wall), by which it holds a whole place of the run, half of one or none
(scripts/miejsca_testow.py checks the lists of tests/CMakeLists.txt against it). Given the
present costs, their tests and seconds stay (taken on the machine the suite is timed on) and
only the shares come from the report, a test of the report that took at least two seconds and
had no line added after them; else every such test is written with its own."""
import sys

NAJKROTSZY = 2.0


def raport(sciezka):
    testy = {}
    with open(sciezka, encoding="utf-8") as f:
        for wiersz in f:
            czesci = wiersz.split()
            if len(czesci) != 4 or czesci[0].startswith("serwer."):
                continue
            nazwa, sciana, uzytk, sys_ = czesci[0], *map(float, czesci[1:])
            if sciana > 0:
                testy[nazwa] = (sciana, (uzytk + sys_) / sciana)
    return testy


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    testy = raport(sys.argv[1])
    wiersze = {n: f"{n} {s:.1f} {r:.2f}" for n, (s, r) in testy.items() if s >= NAJKROTSZY}
    if len(sys.argv) == 3:
        wiersze = {}
        with open(sys.argv[2], encoding="utf-8") as f:
            for wiersz in f:
                czesci = wiersz.split()
                if len(czesci) < 2:
                    continue
                n = czesci[0]
                wiersze[n] = f"{n} {czesci[1]} {testy[n][1]:.2f}" if n in testy else " ".join(czesci)
        for n, (s, r) in testy.items():
            if s >= NAJKROTSZY and n not in wiersze:
                wiersze[n] = f"{n} {s:.1f} {r:.2f}"
    for w in sorted(wiersze.values(), key=lambda w: (-float(w.split()[1]), w.split()[0])):
        print(w)
    return 0


if __name__ == "__main__":
    sys.exit(main())
