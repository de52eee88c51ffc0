#!/usr/bin/env python3
"""Sums what a test run cost, test by test: its wall time and its CPU time (user + sys).

Each test program appends one line "NAME WALL USER SYS" (seconds) to the file named by
TAVREL_TEST_ZUZYCIE when that is set (tests/support/testmain.cpp); run the suite so:

    TAVREL_TEST_ZUZYCIE=/tmp/zuzycie.txt scripts/test.sh      (or ctest with it set)
    scripts/zuzycie_testow.py /tmp/zuzycie.txt [HOW_MANY]

(scripts/test.sh adds the line "serwer.PostgreSQL" of its database server: its CPU time and
that of its backends) and this prints the totals, then the tests with the longest wall time and those with the most
CPU time, each with the share of a core it kept busy (CPU / wall: a test far under one mostly
waits)."""
import sys


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    ile = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    testy = {}
    with open(sys.argv[1], encoding="utf-8") as f:
        for wiersz in f:
            czesci = wiersz.split()
            if len(czesci) != 4:
                continue
            nazwa, sciana, uzytk, sys_ = czesci[0], *map(float, czesci[1:])
            testy[nazwa] = (sciana, uzytk + sys_)
    # the test run's database server (scripts/test.sh writes its line as it stops it)
    serwer = testy.pop("serwer.PostgreSQL", None)
    if not testy:
        print("no test lines in", sys.argv[1], file=sys.stderr)
        return 1
    sciana = sum(t[0] for t in testy.values())
    cpu = sum(t[1] for t in testy.values())
    print(f"{len(testy)} tests: wall {sciana:.1f} s summed, CPU {cpu:.1f} s (user + sys), "
          f"on two cores at least {cpu / 2:.0f} s")
    if serwer:
        print(f"the database server: CPU {serwer[1]:.1f} s over {serwer[0]:.0f} s; with the tests "
              f"{cpu + serwer[1]:.1f} s, on two cores at least {(cpu + serwer[1]) / 2:.0f} s")

    def tabela(tytul, klucz):
        print(f"\n{tytul}:\n{'wall s':>8} {'CPU s':>8} {'cores':>6}  test")
        for nazwa, (s, c) in sorted(testy.items(), key=klucz)[:ile]:
            print(f"{s:8.1f} {c:8.1f} {c / s if s > 0 else 0:6.2f}  {nazwa}")

    tabela("longest wall time", lambda kv: -kv[1][0])
    tabela("most CPU time", lambda kv: -kv[1][1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
