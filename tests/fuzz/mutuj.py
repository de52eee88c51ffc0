#!/usr/bin/env python3
"""Mutations of the seed files for the reader fuzz driver.

    mutuj.py SEEDS OUT RANDOM_SEED COUNT [READERS]

Writes COUNT mutants into OUT, named NNN_SEED (the same RANDOM_SEED gives the same mutants):
each of a seed chosen in turn, or, given READERS (the driver's --lista: a reader and its
seeds a line), of a seed of each reader in turn, so that every reader gets its share. Text files get byte, token, field and line mutations. A workbook is mutated
inside its container, so that the spreadsheet layer's own parsing is reached and not only
the container's check: the cells and XML of an .xlsx (then zipped again), the BIFF records
of an .xls in place (the compound file around them keeps its sizes). An encrypted .7z is
unpacked, its file mutated as text and packed again under the same password; now and then
any file's raw bytes are mutated too.
"""
import io
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

# The markers that open the lines of the exchange files (one is often swapped for another),
# the values the readers meet in their fields, and the workbooks' and settings' names.
ZNACZNIKI = [b"[Partia]", b"[PartiaG]", b"[PartiaAuj]", b"[PartiaASF]", b"[PartiaAIV]", b"[PartiaBTV]", b"[PartiaCSF]",
             b"[PartiaGruzlica]", b"[PartiaSzczepienia]", b"[PartiaWlosien]", b"[PartiaWscieklizna]", b"[WynikPartia]",
             b"[WynikPartiaAuj]", b"[WynikPartiaASF]", b"[WynikPartiaAIV]", b"[WynikPartiaBTV]", b"[WynikPartiaCSF]",
             b"[PARTIAAUJ]", b"[PARTIABTV]", b"[PARTIAG]", b"[PARTIAGAUJ]", b"[PARTIAGBTV]", b"[partiagbtv]",
             b"[WykonaniePlanuBadan]", b"[TABELA]", b"[ASF][PROBKA][DZIK]", b"[RaportSalmonellaFerma]", b"[M]", b"[P]",
             b"ROZLICZENIEKSIEGOWE", b"PIW1401", b"BYDLO", b"KOZY", b"SWINIE", b"NR_STADA", b"STALE=", b"ROBOT=",
             b"RAPORTY=", b"MAPA=", b"DZIEN=", b"Numer w stadzie", b"Nr kolczyka"]
TOKENY = ZNACZNIKI + [
    b"NaN", b"inf", b"-inf", b"1e19", b"-1e400", b"|", b";", b"\t", b"=", b"\r\n", b"\n", b"\r", b"", b"0", b"-1",
    b"32768", b"2147483648", b"99999999999", b"31.02.2024", b"15.03.2024", b"10.03.2024", b"20.03.2015", b"2015-03-20",
    b"1401", b"1601", b"3014", b"1415", b"14/1415/2/2015/DO", b"123456789-001", b"PL123456789012", b"T", b"N", b"M2",
    b"ujemny", b"dodatni", b"=HYPERLINK(\"x\")", b"\x00", b"\xff\xfe", b"\xa3\xf3d\x9f", b"x" * 5000, b"'",
    b"<!DOCTYPE a [<!ENTITY b \"c\">]>", b"&b;", b"&amp;", b"]]>", b"<", b">"]

# The BIFF record types a reader of an .xls meets (a record's type is swapped for one of them).
BIFF = [0x0809, 0x000A, 0x0085, 0x00FC, 0x00FD, 0x0203, 0x027E, 0x00BD, 0x0204, 0x0205, 0x0006, 0x0207, 0x0200,
        0x041E, 0x00E0, 0x003C, 0x0031, 0x0022, 0x0042, 0x00FF, 0x0208]


def tekst(rnd, dane, tokeny):
    """A text file's mutation: 1 to 4 changes (few, so that many get past the opening check)."""
    dane = bytearray(dane)
    for _ in range(rnd.choice([1, 1, 1, 2, 2, 3, 4])):
        r = rnd.random()
        p = rnd.randint(0, len(dane)) if dane else 0
        if r < 0.2 and dane:
            dane[rnd.randrange(len(dane))] = rnd.randrange(256)
        elif r < 0.4:
            dane[p:p] = rnd.choice(tokeny)
        elif r < 0.5 and dane:
            del dane[p:p + rnd.randint(1, 64)]
        elif r < 0.75:
            # A field replaced by a token: between two separators.
            s = [j for j, b in enumerate(dane) if b in b"|;\t="]
            if len(s) > 1:
                j = rnd.randrange(len(s) - 1)
                dane[s[j] + 1:s[j + 1]] = rnd.choice(tokeny)
        elif r < 0.92 and dane:
            # A line repeated, dropped, or two lines swapped.
            linie = bytes(dane).split(b"\r\n")
            a, b = rnd.randrange(len(linie)), rnd.randrange(len(linie))
            q = rnd.random()
            if q < 0.4:
                linie.insert(a, linie[b])
            elif q < 0.6 and len(linie) > 1:
                del linie[a]
            else:
                linie[a], linie[b] = linie[b], linie[a]
            dane = bytearray(b"\r\n".join(linie))
        else:
            dane = dane[: rnd.randint(0, len(dane))]
    return bytes(dane)


def xml(rnd, dane):
    """An .xlsx part's mutation: a cell's value or type, a row or cell repeated or dropped, an
    attribute given an odd value, or the text mutation."""
    s = dane.decode("utf-8", "replace")
    for _ in range(rnd.choice([1, 1, 2, 3])):
        r = rnd.random()
        if r < 0.3:
            m = list(re.finditer(r"<(v|t)(?: [^>]*)?>([^<]*)</\1>", s))
            if m:
                x = rnd.choice(m)
                w = rnd.choice(TOKENY).decode("cp1250", "replace").replace("<", "&lt;")
                s = s[:x.start(2)] + w + s[x.end(2):]
        elif r < 0.45:
            m = list(re.finditer(r"<(row|c|si)\b[^>]*?(?:/>|>.*?</\1>)", s, re.S))
            if m:
                x = rnd.choice(m)
                s = s[:x.start()] + (x.group(0) * 2 if rnd.random() < 0.6 else "") + s[x.end():]
        elif r < 0.75:
            m = list(re.finditer(r'\b(r|t|s|ref|count|uniqueCount|spans|numFmtId|sheetId|xfId)="([^"]*)"', s))
            if m:
                x = rnd.choice(m)
                w = rnd.choice(["A1", "XFD1048576", "A0", "ZZZ99999999", "1:16384", "-1", "0", "99999", "4294967296",
                                "s", "n", "str", "b", "e", "inlineStr", "d", "", "1", "14"])
                s = s[:x.start(2)] + w + s[x.end(2):]
        else:
            return tekst(rnd, s.encode("utf-8"), TOKENY)
    return s.encode("utf-8")


def xlsx(rnd, dane):
    try:
        z = zipfile.ZipFile(io.BytesIO(dane))
        czesci = [(i, z.read(i.filename)) for i in z.infolist()]
    except Exception:
        return tekst(rnd, dane, TOKENY)
    xmle = [k for k, (i, _) in enumerate(czesci) if i.filename.endswith(".xml") or i.filename.endswith(".rels")]
    # The sheet and its strings are where the cells are: chosen most often.
    wazne = [k for k in xmle if re.search(r"sheet\d*\.xml$|sharedStrings\.xml$", czesci[k][0].filename)]
    for _ in range(rnd.choice([1, 1, 2])):
        k = rnd.choice(wazne if wazne and rnd.random() < 0.8 else xmle or [0])
        i, d = czesci[k]
        czesci[k] = (i, xml(rnd, d))
    if rnd.random() < 0.05 and len(czesci) > 1:
        del czesci[rnd.randrange(len(czesci))]
    wyj = io.BytesIO()
    with zipfile.ZipFile(wyj, "w", zipfile.ZIP_DEFLATED) as n:
        for i, d in czesci:
            n.writestr(i.filename, d)
    return wyj.getvalue()


def rekordy(dane):
    """The BIFF records of the workbook stream: (offset, type, length), walked from the first
    BOF (the stream of a small workbook lies in one run of sectors)."""
    p = dane.find(b"\x09\x08\x10\x00")
    wynik = []
    while 0 <= p and p + 4 <= len(dane):
        typ, dl = struct.unpack_from("<HH", dane, p)
        if p + 4 + dl > len(dane) or (typ == 0 and dl == 0):
            break
        wynik.append((p, typ, dl))
        p += 4 + dl
        if typ == 0x000A and not dane.find(b"\x09\x08\x10\x00", p, p + 4) == p:
            # after an EOF the next substream's BOF, if any, follows
            q = dane.find(b"\x09\x08\x10\x00", p)
            if q < 0 or q - p > 4096:
                break
            p = q
    return wynik


def xls(rnd, dane):
    dane = bytearray(dane)
    r = rekordy(dane)
    if not r:
        return tekst(rnd, bytes(dane), TOKENY)
    for _ in range(rnd.choice([1, 1, 2, 3])):
        p, typ, dl = rnd.choice(r)
        q = rnd.random()
        if q < 0.35 and dl:
            # a value inside the record: a byte, or a 16/32-bit field at an interesting value
            o = p + 4 + rnd.randrange(dl)
            if rnd.random() < 0.5 or o + 4 > p + 4 + dl:
                dane[o] = rnd.choice([0, 1, 0x7F, 0x80, 0xFF, rnd.randrange(256)])
            else:
                struct.pack_into("<I", dane, o, rnd.choice([0, 1, 0xFFFF, 0x7FFF, 0x8000, 0xFFFFFFFF, 0x7FFFFFFF, dl]))
        elif q < 0.55:
            # the record's length: the walk of every record after it goes astray
            struct.pack_into("<H", dane, p + 2, rnd.choice([0, 1, max(0, dl - 1), dl + 1, dl + 8, 0xFFFF, 8224]))
        elif q < 0.75:
            struct.pack_into("<H", dane, p, rnd.choice(BIFF))
        elif q < 0.9:
            # two records of one length swapped
            same = [x for x in r if x[2] == dl and x[0] != p]
            if same:
                p2 = rnd.choice(same)[0]
                a, b = bytes(dane[p:p + 4 + dl]), bytes(dane[p2:p2 + 4 + dl])
                dane[p:p + 4 + dl], dane[p2:p2 + 4 + dl] = b, a
        else:
            # a string inside the record given characters outside the code page or a length
            o = p + 4 + rnd.randrange(max(1, dl))
            w = rnd.choice([b"\x00", b"\x01", b"\xff\xff", b"\x08", b"|"])
            dane[o:o + len(w)] = w[: max(0, p + 4 + dl - o)]
    return bytes(dane)


def archiwum(rnd, dane, haslo="14"):
    """An encrypted .7z: its file unpacked, mutated as text and packed again."""
    if rnd.random() < 0.15 or not shutil.which("7za"):
        return tekst(rnd, dane, TOKENY)
    with tempfile.TemporaryDirectory() as t:
        a = os.path.join(t, "a.7z")
        open(a, "wb").write(dane)
        n = subprocess.run(["7za", "l", "-slt", "-p" + haslo, a], capture_output=True, text=True)
        nazwy = [l[7:] for l in n.stdout.splitlines() if l.startswith("Path = ")][1:]
        if not nazwy:
            return tekst(rnd, dane, TOKENY)
        w = os.path.join(t, "w")
        if subprocess.run(["7za", "x", "-y", "-p" + haslo, "-o" + w, a], capture_output=True).returncode != 0:
            return tekst(rnd, dane, TOKENY)
        plik = os.path.join(w, nazwy[0])
        open(plik, "wb").write(tekst(rnd, open(plik, "rb").read(), TOKENY))
        b = os.path.join(t, "b.7z")
        subprocess.run(["7za", "a", "-y", "-p" + haslo, b, "--", nazwy[0]], cwd=w, capture_output=True)
        return open(b, "rb").read() if os.path.exists(b) else dane


def mutant(rnd, dane, tokeny):
    if rnd.random() < 0.05:
        return tekst(rnd, dane, tokeny)  # the container itself
    if dane.startswith(b"PK\x03\x04"):
        return xlsx(rnd, dane)
    if dane.startswith(b"\xd0\xcf\x11\xe0"):
        return xls(rnd, dane)
    if dane.startswith(b"7z\xbc\xaf\x27\x1c"):
        return archiwum(rnd, dane)
    return tekst(rnd, dane, tokeny)


def main():
    ziarna, cel, ziarno, ile = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    rnd = random.Random(ziarno)
    pliki = sorted(os.listdir(ziarna))
    # The markers the seeds themselves open their lines with.
    tokeny = list(TOKENY)
    for p in pliki:
        for l in open(os.path.join(ziarna, p), "rb").read().split(b"\n")[:50]:
            m = re.match(rb"\[[^\]|]{1,40}\]", l)
            if m and m.group(0) not in tokeny:
                tokeny.append(m.group(0))
    wybor = [[p] for p in pliki]
    if len(sys.argv) > 5:
        wybor = [l.rstrip("\n").split("\t")[1:] for l in open(sys.argv[5], encoding="utf-8") if "\t" in l]
        wybor = [[z for z in w if z in pliki] for w in wybor]
        wybor = [w for w in wybor if w]
    start = rnd.randrange(len(wybor))
    for i in range(ile):
        nazwa = rnd.choice(wybor[(start + i) % len(wybor)])
        dane = open(os.path.join(ziarna, nazwa), "rb").read()
        open(os.path.join(cel, "%03d_%s" % (i, nazwa)), "wb").write(mutant(rnd, dane, tokeny))


if __name__ == "__main__":
    main()
