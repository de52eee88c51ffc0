#!/usr/bin/env python3
"""Every source and header stands on its own includes, not on the precompiled headers.

The build with precompiled headers hands every file the Qt and standard headers of
platform/pch.h (and tests/support/pch.h), so a file that uses a class without including it
compiles there and fails in the build without them (the fuzz driver's). Compiling each
file alone without them would find it, but costs seconds a file (the Qt headers are read
anew each time). This check finds the files the precompiled headers hide cheaply instead:

1. For every file it follows the file's own #include lines (through the project's, Qt's and
   the standard library's headers, by the include paths its target is compiled with) and
   collects the headers the file reaches by itself.
2. Every Qt class the file names (outside comments and strings) must be defined in a header
   it reaches, and the standard names of the precompiled headers (std::optional,
   std::function, std::sort ...) likewise. In a header a forward declaration reached through
   the project's own headers is enough (a header passes pointers along); a source includes
   the class it uses.
   A class reached through a member's return type counts as named: a call of one of Qt's
   accessors that return a pointer to a class (combo->lineEdit(), view->horizontalHeader(),
   area->verticalScrollBar() ...) needs that class's header in the file's reach, whatever
   the file does with the result (a cast to QObject*, a comparison, a call on it), as the
   compiler needs the class to be complete for each of these.
3. The files found are compiled alone without the precompiled headers: a file that compiles
   is let through (it uses the class through a pointer only); a file that does not fails
   the check with the compiler's message. Nothing found, nothing is compiled.

Usage: samodzielne.py BUILD_FOLDER [JOBS]   (after the build: the generated form headers
are read from it). Exit status 1 when a file does not compile without the precompiled
headers.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

ZRODLA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
# The program's folders and the tests' code the fuzz driver's build (without precompiled
# headers) compiles too.
FOLDERY = ["platform", "core", "db", "dictionaries", "plans", "programmes", "exports",
           "mainwindow", "app", "tests"]
POMIJANE = {"platform/pch.h", "tests/support/pch.h"}

# The standard names the precompiled headers bring, each with the headers that define it.
STD = {}
for nazwy, pliki in [
    ("optional nullopt make_optional", ["optional"]),
    ("variant visit get_if holds_alternative monostate", ["variant"]),
    ("function", ["bits/std_function.h", "functional"]),
    ("bind invoke", ["functional"]),
    ("unique_ptr make_unique default_delete", ["bits/unique_ptr.h", "memory"]),
    ("shared_ptr make_shared weak_ptr", ["bits/shared_ptr.h", "memory"]),
    ("vector", ["bits/stl_vector.h", "vector"]),
    ("sort stable_sort find_if find_if_not any_of all_of none_of count_if min_element "
     "max_element minmax_element remove_if unique reverse lower_bound upper_bound clamp "
     "transform copy_if stable_partition partition binary_search equal_range "
     "set_difference set_intersection set_union includes search next_permutation "
     "remove_copy_if replace_if generate shuffle adjacent_find mismatch is_sorted",
     ["bits/stl_algo.h", "bits/ranges_algo.h", "algorithm"]),
]:
    for n in nazwy.split():
        STD[n] = pliki


ZNACZACE = re.compile(r"""(?P<wlaczenie>^[ \t]*\#[ \t]*include[^\n]*)
    | (?P<komentarz>//[^\n]*|/\*.*?\*/)
    | R"(?P<ogon>[^(\s"]*)\(.*?\)(?P=ogon)"
    | "(?:\\.|[^"\\\n])*"
    | (?<![0-9A-Za-z_])'(?:\\.|[^'\\\n])*'""", re.M | re.S | re.X)


def bez_komentarzy_i_napisow(tekst):
    """The code of a file without comments, string and character literals, and without
    the preprocessor lines other than #include (a name in #if or #error is no use)."""
    def zastap(m):
        if m.group("wlaczenie"):
            return m.group(0)
        if m.group("komentarz"):
            return " " if m.group(0).startswith("/*") else ""
        return '""'
    kod = ZNACZACE.sub(zastap, tekst)
    return "\n".join(w for w in kod.split("\n")
                     if not w.lstrip().startswith("#") or re.match(r"\s*#\s*include", w))


# Qt's accessors returning a pointer (or a value) of a class the caller's includes may not
# define, with that class: a call on the result, a cast or a comparison needs its header.
AKCESORY = {
    "lineEdit": "QLineEdit", "view": "QAbstractItemView", "popup": "QAbstractItemView",
    "horizontalHeader": "QHeaderView", "verticalHeader": "QHeaderView", "header": "QHeaderView",
    "horizontalScrollBar": "QScrollBar", "verticalScrollBar": "QScrollBar",
    "model": "QAbstractItemModel", "selectionModel": "QItemSelectionModel",
    "itemDelegate": "QAbstractItemDelegate", "completer": "QCompleter", "validator": "QValidator",
    "menuBar": "QMenuBar", "statusBar": "QStatusBar", "tabBar": "QTabBar", "menu": "QMenu",
    "document": "QTextDocument", "textCursor": "QTextCursor",
    "style": "QStyle", "calendarWidget": "QCalendarWidget", "defaultButton": "QPushButton",
    "clickedButton": "QAbstractButton", "checkedButton": "QAbstractButton", "screen": "QScreen",
    "mimeData": "QMimeData", "clipboard": "QClipboard", "viewport": "QWidget",
}
# Names the project's own classes use too (a report's layout(), a list's model()) count only
# with a call on what they return; the others wherever they are called.
POSPOLITE = {"view", "popup", "header", "model", "menu", "document", "style", "screen"}
AKCESOR = re.compile(r"(?:->|\.)\s*(%s)\s*\(\s*\)|(?:->|\.)\s*(%s)\s*\(\s*\)\s*->" % (
    "|".join(sorted(set(AKCESORY) - POSPOLITE)), "|".join(sorted(POSPOLITE))))

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
KLASA_QT = re.compile(r"(?<![\w:])Q[A-Z]\w*\b")
NAZWA_STD = re.compile(r"\bstd::(\w+)")
DEKLARACJA = re.compile(r"\b(?:class|struct)\s+(Q[A-Z]\w*)\s*;")


class Drzewo:
    """The include graph, read once: a file's includes, resolved by its target's paths."""

    def __init__(self, systemowe):
        self.systemowe = systemowe
        self.wlaczenia = {}  # (file, paths) -> resolved includes
        self.teksty = {}
        self.zasiegi = {}
        self.kody = {}
        self.nazwy = {}  # file -> the names its #include lines give
        self.znalezione = {}
        self.pliki = {}
        self.zapowiedzi_ = {}
        self.liczone = set()  # the headers whose reach is being found (an include cycle)

    def kod(self, plik):
        """The project file's code without comments and strings (bez_komentarzy_i_napisow)."""
        if plik not in self.kody:
            self.kody[plik] = bez_komentarzy_i_napisow(self.tekst(plik))
        return self.kody[plik]

    def zapowiedzi(self, plik):
        """The Qt classes the project file declares ahead (class QLayout;)."""
        if plik not in self.zapowiedzi_:
            self.zapowiedzi_[plik] = set(DEKLARACJA.findall(self.kod(plik)))
        return self.zapowiedzi_[plik]

    def tekst(self, plik):
        if plik not in self.teksty:
            try:
                with open(plik, encoding="utf-8", errors="replace") as f:
                    self.teksty[plik] = f.read()
            except OSError:
                self.teksty[plik] = ""
        return self.teksty[plik]

    def znajdz(self, nazwa, cudzyslow, folder, sciezki):
        klucz = (nazwa, folder if cudzyslow else None, tuple(sciezki))
        if klucz not in self.znalezione:
            self.znalezione[klucz] = self.szukaj(nazwa, cudzyslow, folder, sciezki)
        return self.znalezione[klucz]

    def szukaj(self, nazwa, cudzyslow, folder, sciezki):
        kolejne = ([folder] if cudzyslow else []) + sciezki + self.systemowe
        for s in kolejne:
            if p := self.plik(s, nazwa):
                return p
        return None

    def plik(self, folder, nazwa):
        """The header `nazwa` in the include path `folder` (None: not there), asked of the
        disk once (the targets share most of their include paths, each header is looked for
        along them again for each)."""
        klucz = (folder, nazwa)
        if klucz not in self.pliki:
            p = os.path.join(folder, nazwa)
            self.pliki[klucz] = os.path.normpath(p) if os.path.isfile(p) else None
        return self.pliki[klucz]

    def wlaczane(self, p, sciezki):
        klucz = (p, sciezki)
        if klucz not in self.wlaczenia:
            folder = os.path.dirname(p)
            if p not in self.nazwy:
                tekst = self.kod(p) if p.startswith(ZRODLA + os.sep) else self.tekst(p)
                self.nazwy[p] = INCLUDE.findall(tekst)
            znalezione = []
            for rodzaj, nazwa in self.nazwy[p]:
                z = self.znajdz(nazwa, rodzaj == '"', folder, list(sciezki))
                if z:
                    znalezione.append(z)
            self.wlaczenia[klucz] = znalezione
        return self.wlaczenia[klucz]

    def zasieg(self, plik, sciezki):
        """Every file `plik` reaches through its includes (itself too)."""
        sciezki = tuple(sciezki)
        widziane = {plik}
        stos = [plik]
        while stos:
            p = stos.pop()
            # The headers outside the project reach the same whatever includes them: their
            # reach is kept once found.
            if p != plik and not p.startswith(ZRODLA + os.sep) and (p, sciezki) not in self.liczone:
                widziane |= self.zasieg_obcego(p, sciezki)
                continue
            for z in self.wlaczane(p, sciezki):
                if z not in widziane:
                    widziane.add(z)
                    stos.append(z)
        return widziane

    def zasieg_obcego(self, plik, sciezki):
        """The reach of a header outside the project, kept for its next includer."""
        klucz = (plik, tuple(sciezki))
        if klucz not in self.zasiegi:
            self.liczone.add(klucz)
            self.zasiegi[klucz] = frozenset(self.zasieg(plik, sciezki))
            self.liczone.discard(klucz)
        return self.zasiegi[klucz]


def polecenia_celow(build):
    """Each target's compile command (without its precompiled header), by target name."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        wpisy = json.load(f)
    cele = {}
    for w in wpisy:
        arg = shlex.split(w["command"]) if "command" in w else w["arguments"]
        wyjscie = arg[arg.index("-o") + 1] if "-o" in arg else ""
        m = re.search(r"CMakeFiles/([^/]+)\.dir/", wyjscie)
        if not m or m.group(1) in cele:
            continue
        czyste, pomin = [], False
        for a in arg:
            if pomin:
                pomin = False
                continue
            if a in ("-include", "-o", "-c"):
                pomin = True
                continue
            if a in ("-Winvalid-pch", "-fpch-preprocess"):
                continue
            czyste.append(a)
        sciezki = []
        for i, a in enumerate(czyste):
            if a in ("-I", "-isystem") and i + 1 < len(czyste):
                sciezki.append(czyste[i + 1])
            elif a.startswith("-I") and len(a) > 2:
                sciezki.append(a[2:])
        cele[m.group(1)] = (czyste, sciezki, w["directory"])
    return cele


def cel_pliku(wzgledna):
    czesci = wzgledna.split("/")
    if czesci[0] == "tests":
        if czesci[1] == "support":
            return "tavrel_testsupport"
        if czesci[1] == "fuzz":
            return "tavrel_fuzz_czytniki_tabela"
        return "tavrel_tests_" + czesci[1]
    if czesci[0] == "app":
        return "tavrel"
    return "tavrel_" + czesci[0]


# Qt's names of containers of variants, declared with QVariant.
ALIASY_QT = {"QVariantList": "qvariant.h", "QVariantMap": "qvariant.h", "QVariantHash": "qvariant.h"}


def naglowki_klas_qt(sciezki_qt):
    """Qt class -> the header defining it, by Qt's forwarding headers (QHBoxLayout holds
    #include "qboxlayout.h")."""
    wynik = {}
    for s in sciezki_qt:
        if not os.path.isdir(s):
            continue
        for nazwa in os.listdir(s):
            if not re.fullmatch(r"Q[A-Z]\w*", nazwa):
                continue
            p = os.path.join(s, nazwa)
            try:
                with open(p) as f:
                    m = re.search(r'#include\s+"([^"]+)"', f.read())
            except OSError:
                continue
            if m:
                wynik.setdefault(nazwa, os.path.normpath(os.path.join(s, ALIASY_QT.get(nazwa, m.group(1)))))
    return wynik


def systemowe_sciezki():
    wynik = subprocess.run(["g++", "-xc++", "-E", "-v", "-"], input="", capture_output=True, text=True).stderr
    sciezki, w = [], False
    for linia in wynik.splitlines():
        if linia.startswith("#include <...>"):
            w = True
        elif linia.startswith("End of search"):
            break
        elif w:
            sciezki.append(linia.strip())
    return sciezki


def pliki_projektu():
    for folder in FOLDERY:
        for korzen, _, pliki in os.walk(os.path.join(ZRODLA, folder)):
            for p in sorted(pliki):
                if p.endswith((".h", ".cpp")):
                    pelna = os.path.join(korzen, p)
                    wzgl = os.path.relpath(pelna, ZRODLA)
                    if wzgl not in POMIJANE:
                        yield wzgl, pelna


def podejrzane(build):
    """The files whose own includes do not reach every class they name, with those classes."""
    cele = polecenia_celow(build)
    drzewo = Drzewo(systemowe_sciezki())
    sciezki_qt = sorted({s for _, sc, _ in cele.values() for s in sc if "/qt6" in s})
    klasy = naglowki_klas_qt(sciezki_qt)
    wynik = []
    for wzgl, pelna in pliki_projektu():
        cel = cel_pliku(wzgl)
        if cel not in cele:
            continue
        _, sciezki, _ = cele[cel]
        zasieg = drzewo.zasieg(pelna, sciezki)
        kod = drzewo.kod(pelna)
        kod_bez_wlaczen = INCLUDE.sub("", kod)
        naglowek = wzgl.endswith(".h")
        zapowiedziane = set()
        if naglowek:
            for p in zasieg:
                if p.startswith(ZRODLA + os.sep):
                    zapowiedziane.update(drzewo.zapowiedzi(p))
        brak = []
        for k in sorted(set(KLASA_QT.findall(kod_bez_wlaczen))):
            if k in klasy and klasy[k] not in zasieg and k not in zapowiedziane:
                brak.append(k)
        for a in sorted({x or y for x, y in AKCESOR.findall(kod_bez_wlaczen)}):
            k = AKCESORY[a]
            if k in klasy and klasy[k] not in zasieg and k not in brak:
                brak.append("%s (%s())" % (k, a))
        for n in sorted(set(NAZWA_STD.findall(kod_bez_wlaczen))):
            if n in STD and not any(p.endswith("/" + d) for p in zasieg for d in STD[n]):
                brak.append("std::" + n)
        if brak:
            wynik.append((wzgl, cel, brak))
    return wynik, cele


def kompiluj_sam(wzgl, cel, cele):
    """Compiles the file alone without the precompiled headers: None, or the errors."""
    polecenie, _, katalog = cele[cel]
    pelna = os.path.join(ZRODLA, wzgl)
    wejscie = '#include "%s"\n' % pelna
    # The compiler itself, not the cache: a syntax check leaves no object to keep.
    kompilator = [a for a in polecenie if not a.startswith("CCACHE_") and a not in ("env",) and not a.endswith("/ccache")]
    wynik = subprocess.run(kompilator + ["-fsyntax-only", "-x", "c++", "-"], input=wejscie,
                           capture_output=True, text=True, cwd=katalog)
    if wynik.returncode == 0:
        return None
    bledy = [l for l in wynik.stderr.splitlines() if "error" in l]
    return "\n".join(bledy[:6]) or wynik.stderr[-2000:]


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    znalezione, cele = podejrzane(build)
    print("Files whose own includes do not reach every class they name: %d" % len(znalezione))
    bledne = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pula:
        prace = {pula.submit(kompiluj_sam, w, c, cele): (w, b) for w, c, b in znalezione}
        for praca in concurrent.futures.as_completed(prace):
            wzgl, brak = prace[praca]
            blad = praca.result()
            if blad is None:
                print("  %s (%s): compiles alone" % (wzgl, ", ".join(brak)))
            else:
                bledne += 1
                print("FAIL %s does not compile without the precompiled headers (it names %s "
                      "without including it):\n%s" % (wzgl, ", ".join(brak), blad))
    if bledne:
        print("%d file(s) do not compile on their own: include what they use." % bledne)
        return 1
    print("Every file compiles on its own includes.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
