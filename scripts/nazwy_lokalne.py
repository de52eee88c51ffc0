#!/usr/bin/env python3
"""No file-local name is defined in two files of one target compiled in batches.

The build compiles a target's sources in batches (CMakeLists.txt, tavrel_unity): the files
of a batch are one translation unit, so two files' names of an unnamed namespace or declared
`static` meet whenever the batches put the two files together, and are kept apart only while
they do not. Which files share a batch changes as files are added, split or moved, so a clash
shows in a branch that never touched either file. This check reads the tree's CMake files for
every target that tavrel_unity batches (the libraries, the tests' support library, each
area's test program, the fuzz driver's reader table; not the program's or a timing program's
single source) and fails naming each name that two of its sources define at file scope as
their own:

- anything declared in an unnamed namespace (functions, variables and constants, classes,
  structs, unions and enums with the enumerators of an unscoped one, aliases and typedefs,
  templates of them all),
- a function or variable declared `static` outside a class,
- a constant of a named namespace (`const` or `constexpr`, neither `extern` nor `inline`:
  the language gives it to its file alone), and
- a class defined in a source, in any namespace (two of one name are one class to the
  linker, which keeps one of their inline members for both).

It fails too on such a name that a header the target's sources may include declares in the
same namespace (a `using` declaration bringing it in among them, a constant declared `extern`
and defined by the source aside): a header of the target's folders or include folders, or of
a target it links (so of its library and the libraries below it); any file before it in its
batch may include that header. A file compiled alone (cmake/unity_alone.cmake) meets none.

A name belongs to the named namespaces around it: `tavrel::msg::current` and
`tavrel::desktop::current` never meet, nor do `tavrel::Straznik` and a global `Straznik`,
unless a using directive brings one among the other's. A using declaration (`using
sql::Database;`) brings its name into its namespace for the files after it: it meets another
file's own name, not another file's using declaration of the same name. A using directive at
namespace scope (`using namespace tavrel::test;`) brings the names of the namespace it names
among those of the namespace it stands in, for the files after it: a name of one's own there
meets any that namespace has, a header's or another file's own, wherever the directive
stands in the target. Names declared inside a class or a function, the other functions and
variables of a named namespace (a second definition fails to link), and a definition of a
name declared elsewhere (`X::f`) are not read. Overloads and declarations of one name in one
file are one name. Of code under `#if` its first branch is read.

A name defined twice with one meaning (a message title, a constant) belongs in one header
of the lowest folder its users reach; a different thing under one name takes a name of its
own in its file.

Usage: nazwy_lokalne.py [SOURCE_FOLDER]. Exit status 1 when a name is defined in two files
of one target, or in a source and a header it may meet. nazwy_lokalne.py --sprawdz-czytnik
reads a made-up tree instead (a library and two test programs) and fails where it reads it
otherwise than it should.
"""
import fnmatch
import glob
import os
import re
import sys

ZRODLA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Comments, string and character literals (raw strings too) and preprocessor lines (with their
# continuations): each becomes a blank or a placeholder that keeps the code's shape.
ZNACZACE = re.compile(r"""(?P<dyrektywa>^[ \t]*\#(?:[^\n\\]|\\.)*)
    | (?P<komentarz>//[^\n]*|/\*.*?\*/)
    | (?:u8|[uUL])?R"(?P<ogon>[^(\s"]*)\(.*?\)(?P=ogon)"
    | (?:u8|[uUL])?"(?:\\.|[^"\\\n])*"
    | (?<![0-9A-Za-z_])(?:u8|[uUL])?'(?:\\.|[^'\\\n])*'""", re.M | re.S | re.X)

SLOWA = re.compile(r"\x01[A-Z]+|[A-Za-z_][A-Za-z0-9_]*|\"\"|::|->|&&|\.\.\.|[0-9][0-9A-Za-z_.']*|\S")

OTWIERAJACE = {"(": ")", "[": "]", "{": "}"}
KLASY = {"class", "struct", "union", "enum"}
# Words of a declaration's front that are no name.
NIE_NAZWY = {
    "static", "const", "constexpr", "consteval", "constinit", "inline", "extern", "volatile",
    "thread_local", "mutable", "unsigned", "signed", "typename", "template", "virtual",
    "explicit", "noexcept", "override", "final", "auto", "decltype", "sizeof", "alignas",
    "operator", "return", "new", "delete", "default", "Q_DECL_UNUSED", "Q_REQUIRED_RESULT",
    "Q_DECL_CONSTEXPR", "Q_INVOKABLE", "void", "bool", "char", "int", "long", "short", "double",
    "float", "wchar_t", "char16_t", "char32_t", "char8_t", "this", "nullptr", "true", "false",
}


def slowa_kodu(tekst):
    """The tokens of a file's code, without comments, literals and preprocessor lines (a
    literal stands as one token "\"\"", so `extern "C"` keeps its shape). Of conditional code
    only the first branch is read (`#if` up to its `#elif`, `#else` or `#endif`), so that
    branches that each open a brace leave the braces matched."""
    def zastap(m):
        if m.group("dyrektywa") is not None:
            slowo = re.match(r"[ \t]*#[ \t]*([a-z]*)", m.group(0)).group(1)
            if slowo in ("if", "ifdef", "ifndef"):
                return " \x01JESLI "
            if slowo in ("elif", "else", "elifdef", "elifndef"):
                return " \x01INACZEJ "
            if slowo == "endif":
                return " \x01KONIEC "
            return " "
        if m.group("komentarz") is not None:
            return " "
        return ' "" '
    slowa = []
    pominiete = []  # per open #if: whether the branch now read is left out
    for s in SLOWA.findall(ZNACZACE.sub(zastap, tekst)):
        if s == "\x01JESLI":
            pominiete.append(False)
        elif s == "\x01INACZEJ":
            if pominiete:
                pominiete[-1] = True
        elif s == "\x01KONIEC":
            if pominiete:
                pominiete.pop()
        elif not any(pominiete):
            slowa.append(s)
    return slowa


def koniec_grupy(s, i):
    """The index just past the bracket group opened at s[i] (with its nested groups)."""
    glebokosc = 0
    n = len(s)
    while i < n:
        t = s[i]
        if t in OTWIERAJACE:
            glebokosc += 1
        elif t in (")", "]", "}"):
            glebokosc -= 1
            if glebokosc == 0:
                return i + 1
        i += 1
    return n


def bez_szablonow(s):
    """A declaration's tokens without `template <...>` heads and attributes `[[...]]`."""
    wynik = []
    i = 0
    n = len(s)
    while i < n:
        if s[i] == "template" and i + 1 < n and s[i + 1] == "<":
            glebokosc = 0
            i += 1
            while i < n:
                if s[i] in ("<", "("):
                    glebokosc += 1
                elif s[i] in (">", ")"):
                    glebokosc -= 1
                    if glebokosc == 0:
                        i += 1
                        break
                i += 1
            continue
        if s[i] == "[" and i + 1 < n and s[i + 1] == "[":
            i = koniec_grupy(s, i)
            continue
        if s[i] in ("alignas", "Q_DECL_DEPRECATED_X") and i + 1 < n and s[i + 1] == "(":
            i = koniec_grupy(s, i + 1)
            continue
        wynik.append(s[i])
        i += 1
    return wynik


def na_wierzchu(s, slowo):
    """The first index of `slowo` in s outside any bracket group, else -1."""
    glebokosc = 0
    for i, t in enumerate(s):
        if glebokosc == 0 and t == slowo:
            return i
        if t in OTWIERAJACE:
            glebokosc += 1
        elif t in (")", "]", "}"):
            glebokosc -= 1
    return -1


def rozdziel_przecinkami(s):
    """A declaration's declarators: its tokens split at the commas outside brackets and
    template arguments (a `<` after a name opens them)."""
    czesci = [[]]
    glebokosc = 0
    katy = 0
    for i, t in enumerate(s):
        if t in OTWIERAJACE:
            glebokosc += 1
        elif t in (")", "]", "}"):
            glebokosc -= 1
        elif glebokosc == 0 and t == "<" and i > 0 and re.match(r"[A-Za-z_]", s[i - 1]):
            katy += 1
        elif glebokosc == 0 and t == ">" and katy:
            katy -= 1
        elif glebokosc == 0 and katy == 0 and t == ",":
            czesci.append([])
            continue
        czesci[-1].append(t)
    return czesci


def nazwa_przed(s, koniec):
    """The declared name standing last before s[koniec]: an identifier not qualified
    (`X::f` defines a name declared elsewhere) and not a keyword, else None."""
    j = koniec - 1
    while j >= 0 and s[j] in ("*", "&", "&&", "const", ")"):
        # `void (*f)(int)`: the name stands inside the first group.
        if s[j] == ")":
            return None
        j -= 1
    if j < 0 or not re.match(r"[A-Za-z_]", s[j]) or s[j] in NIE_NAZWY:
        return None
    if j > 0 and s[j - 1] in ("::", "~", "operator", ".", "->"):
        return None
    return s[j]


def nazwy_deklaracji(s, lokalny, naglowek=False):
    """The names a declaration at namespace scope (its tokens, without the ending `;` or the
    body of a function or class) defines with internal linkage: all of them in an unnamed
    namespace (`lokalny`), else those of a `static` declaration and the constants; each with
    whether it may be a definition of a name a header declares (a constant of a named
    namespace). In a header (`naglowek`) every name it declares, `extern` ones (so marked) and
    those a `using` brings in among them."""
    s = bez_szablonow(s)
    wspolna = "inline" in s[:1]
    zewnetrzna = False
    while s and (s[0] in ("inline", "export") or naglowek and s[0] == "extern"):
        zewnetrzna = zewnetrzna or s[0] == "extern" and s[1:2] != ['""']
        s = s[2:] if s[0] == "extern" and s[1:2] == ['""'] else s[1:]
    if naglowek:
        if s[:1] == ["using"] and "=" not in s and "namespace" not in s[:2]:
            return [(s[-1], False)] if len(s) > 2 and s[-2] == "::" else []
        return [(n, zewnetrzna) for n, _ in nazwy_deklaracji(s, True)]
    if s[:1] == ["using"] and "=" not in s and "namespace" not in s[:2] and len(s) > 2 and s[-2] == "::":
        # A using declaration brings the name into the namespace, for every file after it.
        cel = "".join(s[1:])
        return [(s[-1], "using " + (cel[len("tavrel::"):] if cel.startswith("tavrel::") else cel).lstrip(":"))]
    if not s or s[0] in ("using", "static_assert", "friend", "namespace", "extern", "asm"):
        if s and s[0] == "using" and len(s) > 2 and s[2] == "=" and lokalny:
            return [(s[1], False)]
        return []
    if s[0] == "typedef":
        if not lokalny:
            return []
        if "(" in s and s.index("(") + 2 < len(s) and s[s.index("(") + 1] == "*":
            return [(s[s.index("(") + 2], False)]
        return [(d[-1], False) for d in rozdziel_przecinkami(s[1:]) if d and re.match(r"[A-Za-z_]", d[-1])]
    statyczny = na_wierzchu(s, "static") >= 0
    # A constant of a named namespace is the file's own too, unless declared `extern` or
    # `inline` here or `extern` by a header (which zderzenia asks).
    stala = not (lokalny or statyczny or wspolna) and s[0] not in KLASY and stala_na_przedzie(s)
    if not (lokalny or statyczny or stala):
        return []
    # `class X;` declares a class defined elsewhere, or nowhere.
    if s[0] in KLASY and len(s) <= 3:
        return []
    nazwy = []
    for k, d in enumerate(rozdziel_przecinkami(s)):
        koniec = koniec_deklaratora(d, 1 if k == 0 else 0)
        if k > 0:
            # A further declarator: its name after its `*` and `&`.
            j = 0
            while j < koniec and d[j] in ("*", "&", "&&", "const"):
                j += 1
            if j < koniec and re.match(r"[A-Za-z_]", d[j]) and j + 1 == koniec:
                nazwy.append((d[j], stala))
            continue
        if stala and koniec < len(d) and d[koniec] == "(":
            # `const T f(...)`: a function's declaration, or a constant initialized by
            # parentheses, which are not told apart.
            return []
        nazwa = nazwa_przed(d, koniec)
        if nazwa:
            nazwy.append((nazwa, stala))
    return nazwy


def koniec_deklaratora(d, od=0):
    """The index in a declarator of what ends its name (`=`, `(`, `[`, `{`, `:`) outside a
    template's arguments (`std::function<void(int)> f`), else its length."""
    katy = 0
    i = od - 1
    while i + 1 < len(d):
        i += 1
        t = d[i]
        if t == "operator":
            # `operator==(`, `operator()(`: the parameters after the operator's sign.
            i += 2 if d[i + 1:i + 3] == ["(", ")"] else 1
            while i < len(d) and d[i] != "(":
                i += 1
            return i
        if t == "<" and re.match(r"[A-Za-z_]", d[i - 1] if i else "") and d[i - 1] != "operator":
            katy += 1
        elif t == ">" and katy:
            katy -= 1
        elif katy == 0 and t in ("=", "(", "[", "{", ":"):
            return i
    return len(d)


def stala_na_przedzie(s):
    """Whether a declaration's front (before its first declarator's name ends) holds `const`
    or `constexpr` of its own, not of a template's argument or a pointed-to type."""
    katy = 0
    for i, t in enumerate(s):
        if t in ("=", "(", "[", "{", ",", ";"):
            break
        if t == "<":
            katy += 1
        elif t == ">":
            katy -= 1
        elif t in ("extern", "inline"):
            return False
        elif katy == 0 and t == "constexpr":
            return True
        elif katy == 0 and t == "const":
            # `const char* x` is a pointer to constants, itself no constant; `const char* const x`
            # is one, as is `const QString x`.
            reszta = s[i + 1:]
            gwiazdka = next((k for k, r in enumerate(reszta) if r in ("*", "=", "(", "[", "{")), None)
            if gwiazdka is None or reszta[gwiazdka] != "*":
                return True
    return False


class Czytnik:
    """The names one source defines at file scope as its own, each with the named namespaces
    around it and False; True where it may be the definition of a name a header declares (a
    constant or a class of a named namespace); "using X::y" for a using declaration. Or, of a
    header (`naglowek`), every name it declares at namespace scope, with whether `extern`."""

    def __init__(self, slowa, naglowek=False):
        self.s = slowa
        self.naglowek = naglowek
        self.nazwy = {}
        # The file's using directives at namespace scope: (the namespace they stand in, the
        # namespace they name as written).
        self.dyrektywy = set()

    def dodaj(self, przestrzen, nazwa, zewnetrzna=False):
        if nazwa and re.match(r"[A-Za-z_]", nazwa) and nazwa not in NIE_NAZWY:
            pelna = "::".join(p for p in przestrzen if p) + ("::" if any(przestrzen) else "") + nazwa
            dotad = self.nazwy.get(pelna, zewnetrzna)
            self.nazwy[pelna] = False if dotad is False or zewnetrzna is False else dotad

    def czytaj(self):
        i = 0
        while i < len(self.s):
            # A brace the file's conditional code leaves unmatched ends no more than itself.
            i = self.zakres(i, [], self.naglowek)
        return self.nazwy

    def zakres(self, i, przestrzen, lokalny):
        """Reads a namespace's body from s[i] to its closing brace; the index past it."""
        s = self.s
        n = len(s)
        zdanie = []
        while i < n:
            t = s[i]
            if t == "}":
                return i + 1
            if t == ";":
                if zdanie[:2] == ["using", "namespace"]:
                    self.dyrektywy.add(("::".join(p for p in przestrzen if p), "".join(zdanie[2:])))
                for nazwa, zewnetrzna in nazwy_deklaracji(zdanie, lokalny, self.naglowek):
                    self.dodaj(przestrzen, nazwa, zewnetrzna)
                zdanie = []
                i += 1
                continue
            if t == "namespace" and not zdanie or t == "namespace" and zdanie[:1] == ["inline"]:
                j = i + 1
                nazwy = []
                while j < n and (re.match(r"[A-Za-z_]", s[j]) or s[j] == "::"):
                    if s[j] != "::" and s[j] != "inline":
                        nazwy.append(s[j])
                    j += 1
                if j < n and s[j] == "{":
                    if nazwy:
                        i = self.zakres(j + 1, przestrzen + nazwy, lokalny)
                    else:
                        i = self.zakres(j + 1, przestrzen, True)
                    zdanie = []
                    continue
                # A namespace's alias: `namespace x = y::z;`.
                while i < n and s[i] != ";":
                    i += 1
                zdanie = []
                i += 1
                continue
            if t == "extern" and i + 2 < n and s[i + 1] == '""' and s[i + 2] == "{" and not zdanie:
                i = self.zakres(i + 3, przestrzen, lokalny)
                continue
            if t == "{":
                i = self.klamra(i, zdanie, przestrzen, lokalny)
                if i < 0:
                    # A function's or a class's body ends the declaration.
                    i = -i
                    zdanie = []
                continue
            if t == "(" and len(zdanie) == 1 and re.fullmatch(r"[A-Z][A-Z0-9_]+", zdanie[0]):
                # A macro's call at a declaration's front (Q_DECLARE_METATYPE(X), its `;`
                # left out or not); Q_GLOBAL_STATIC(Typ, nazwa) defines a static `nazwa`.
                koniec = koniec_grupy(s, i)
                if zdanie[0] in ("Q_GLOBAL_STATIC", "Q_GLOBAL_STATIC_WITH_ARGS"):
                    argumenty = rozdziel_przecinkami(s[i + 1:koniec - 1])
                    if len(argumenty) > 1 and argumenty[1]:
                        self.dodaj(przestrzen, argumenty[1][-1])
                zdanie = []
                i = koniec + (1 if koniec < n and s[koniec] == ";" else 0)
                continue
            if t in ("(", "["):
                koniec = koniec_grupy(s, i)
                zdanie.extend(s[i:koniec])
                i = koniec
                continue
            zdanie.append(t)
            i += 1
        return n

    def klamra(self, i, zdanie, przestrzen, lokalny):
        """A brace at namespace scope after the declaration's tokens so far: a class's body
        (its name read, its enumerators if an unscoped enum), a function's body (its name
        read), or an initializer. The index past the braces; negative where they ended the
        declaration (a function's body, a class not followed by declarators)."""
        s = self.s
        koniec = koniec_grupy(s, i)
        z = bez_szablonow(zdanie)
        # What ends the first declarator's name: `=` before an initializer, `(` before a
        # function's parameters, `:` before a class's bases.
        stop = koniec_deklaratora(z)
        rownosc = stop if stop < len(z) and z[stop] == "=" else -1
        klasa = -1
        for k, t in enumerate(z):
            if t in KLASY and (rownosc < 0 or k < rownosc):
                klasa = k
                break
        if klasa >= 0 and (rownosc < 0 or klasa < rownosc):
            statyczny = lokalny or na_wierzchu(z[:klasa], "static") >= 0
            k = klasa + 1
            zakresowy = z[klasa] == "enum" and k < len(z) and z[k] in ("class", "struct")
            if zakresowy:
                k += 1
            nazwa = z[k] if k < len(z) and re.match(r"[A-Za-z_]", z[k]) else None
            if nazwa in ("final",):
                nazwa = None
            if nazwa and not (k + 1 < len(z) and z[k + 1] == "::"):
                self.dodaj(przestrzen, nazwa, not lokalny)
            if lokalny and z[klasa] == "enum" and not zakresowy:
                for wyliczenie in rozdziel_przecinkami(s[i + 1:koniec - 1]):
                    if wyliczenie:
                        self.dodaj(przestrzen, wyliczenie[0])
            # Declarators may follow the body (`struct {...} tabela[] = ...;`): the
            # declaration goes on as `X` followed by them, or ends at a `;`.
            if koniec < len(s) and s[koniec] == ";":
                return -(koniec + 1)
            if statyczny:
                zdanie[:] = ["static"] + ([nazwa] if nazwa else ["__klasa"])
            else:
                zdanie[:] = [nazwa or "__klasa"]
            return koniec
        if rownosc >= 0 or not z:
            # An initializer's braces (a list, a lambda's body).
            zdanie.extend(["{", "}"])
            return koniec
        nawias = stop
        if nawias < len(z) and z[nawias] == "(":
            # A function's body: its name before its parameters (a constructor's initializers
            # after a `:` belong to a member, whose name is qualified).
            if ":" in z[nawias:]:
                return -koniec
            for nazwa, zewnetrzna in nazwy_deklaracji(z[:nawias] + ["(", ")"], lokalny, self.naglowek):
                self.dodaj(przestrzen, nazwa, zewnetrzna)
            return -koniec
        # A variable initialized by braces: `QString x{...}`.
        zdanie.extend(["{", "}"])
        return koniec


POLECENIE_CMAKE = re.compile(r"([A-Za-z_][A-Za-z0-9_]*)[ \t]*\(")


def polecenia_cmake(tekst):
    """A CMake file's commands in order: (name in lower case, [arguments]), each argument
    (text, quoted), comments left out."""
    wynik = []
    i = 0
    n = len(tekst)
    while i < n:
        c = tekst[i]
        if c == "#":
            m = re.match(r"#\[(=*)\[", tekst[i:i + 10])
            if m:
                koniec = tekst.find("]" + m.group(1) + "]", i)
                i = n if koniec < 0 else koniec + len(m.group(1)) + 2
            else:
                koniec = tekst.find("\n", i)
                i = n if koniec < 0 else koniec
            continue
        m = POLECENIE_CMAKE.match(tekst, i)
        if not m:
            i += 1
            continue
        i = m.end()
        argumenty = []
        slowo = None
        glebokosc = 0
        while i < n:
            c = tekst[i]
            if c == '"':
                j = i + 1
                while j < n and tekst[j] != '"':
                    j += 2 if tekst[j] == "\\" else 1
                argumenty.append((tekst[i + 1:j], True))
                i = j + 1
                continue
            if c == "[" and re.match(r"\[=*\[", tekst[i:i + 10]) and slowo is None:
                m2 = re.match(r"\[(=*)\[", tekst[i:])
                koniec = tekst.find("]" + m2.group(1) + "]", i)
                argumenty.append((tekst[i + len(m2.group(0)):koniec], True))
                i = koniec + len(m2.group(1)) + 2
                continue
            if c == "#":
                koniec = tekst.find("\n", i)
                i = n if koniec < 0 else koniec
                continue
            if c == "(":
                glebokosc += 1
            elif c == ")":
                if glebokosc == 0:
                    if slowo is not None:
                        argumenty.append((slowo, False))
                    i += 1
                    break
                glebokosc -= 1
            if c in " \t\r\n" and glebokosc == 0:
                if slowo is not None:
                    argumenty.append((slowo, False))
                    slowo = None
            else:
                slowo = (slowo or "") + c
            i += 1
        wynik.append((m.group(1).lower(), argumenty))
    return wynik


# Keywords of add_library and add_executable that name no source.
RODZAJE_CELU = {"STATIC", "SHARED", "MODULE", "OBJECT", "INTERFACE", "EXCLUDE_FROM_ALL", "WIN32", "MACOSX_BUNDLE"}
ZASIEGI = {"PUBLIC", "PRIVATE", "INTERFACE", "SYSTEM", "BEFORE", "AFTER", "LINK_PUBLIC", "LINK_PRIVATE"}


class Cmake:
    """The build's targets as the tree's CMake files make them, read far enough to know each
    target's sources, the targets it links, its include folders and whether tavrel_unity
    compiles it in batches. Of an `if` the branch a comparison of two texts chooses is read,
    every branch of any other condition (a target made in one branch only is checked all the
    same); loops run over their items and the project's own functions with their arguments;
    tavrel_unity's own body is not run, a call of it marks its target."""

    def __init__(self, zrodla):
        self.zrodla = zrodla
        self.funkcje = {}
        self.cele = {}
        # The build folder's files (the generated batches) are none of the tree's.
        budowa = os.path.join(os.path.dirname(zrodla), "(build)")
        zmienne = {"PROJECT_SOURCE_DIR": zrodla, "CMAKE_SOURCE_DIR": zrodla, "CMAKE_CURRENT_SOURCE_DIR": zrodla,
                   "PROJECT_BINARY_DIR": budowa, "CMAKE_BINARY_DIR": budowa, "CMAKE_CURRENT_BINARY_DIR": budowa}
        self.plik(os.path.join(zrodla, "CMakeLists.txt"), zmienne)
        self.osobno = {os.path.normpath(p) for p in zmienne.get("tavrel_unity_alone", "").split(";") if p}

    def plik(self, sciezka, zmienne):
        if os.path.isfile(sciezka):
            with open(sciezka, encoding="utf-8") as f:
                self.wykonaj(polecenia_cmake(f.read()), zmienne)

    def rozwin(self, tekst, zmienne):
        poprzedni = None
        while poprzedni != tekst:
            poprzedni = tekst
            tekst = re.sub(r"\$(?:ENV)?\{([^${}]*)\}", lambda m: zmienne.get(m.group(1), "") if not m.group(0).startswith("$ENV") else "", tekst)
        return tekst

    def argumenty(self, argumenty, zmienne):
        wynik = []
        for tekst, w_cudzyslowie in argumenty:
            tekst = self.rozwin(tekst, zmienne)
            wynik += [tekst] if w_cudzyslowie else [t for t in tekst.split(";") if t]
        return wynik

    def cel(self, nazwa):
        return self.cele.setdefault(nazwa, {"zrodla": [], "linki": [], "katalogi": [], "wsadowy": False})

    def sciezka(self, p, zmienne):
        return os.path.normpath(p if os.path.isabs(p) else os.path.join(zmienne["CMAKE_CURRENT_SOURCE_DIR"], p))

    def wykonaj(self, polecenia, zmienne):
        i = 0
        while i < len(polecenia):
            nazwa, surowe = polecenia[i]
            i += 1
            if nazwa == "if":
                # Its branches: [(condition, commands)], `else` with no condition.
                galezie = [(surowe, [])]
                glebokosc = 1
                while i < len(polecenia):
                    p, a = polecenia[i]
                    i += 1
                    glebokosc += p == "if"
                    glebokosc -= p == "endif"
                    if glebokosc == 0:
                        break
                    if glebokosc == 1 and p in ("elseif", "else"):
                        galezie.append((a if p == "elseif" else None, []))
                    else:
                        galezie[-1][1].append((p, a))
                for warunek, cialo in galezie:
                    prawda = True if warunek is None else self.warunek(warunek, zmienne)
                    if prawda is not False:
                        self.wykonaj(cialo, zmienne)
                    if prawda is True:
                        break
                continue
            if nazwa in ("function", "macro", "foreach", "while"):
                # The block up to its end, nested blocks of its kind inside.
                koniec, glebokosc = i, 1
                while koniec < len(polecenia):
                    if polecenia[koniec][0] == nazwa:
                        glebokosc += 1
                    elif polecenia[koniec][0] == "end" + nazwa:
                        glebokosc -= 1
                        if glebokosc == 0:
                            break
                    koniec += 1
                cialo = polecenia[i:koniec]
                i = koniec + 1
                if nazwa in ("function", "macro"):
                    a = [t for t, _ in surowe]
                    if a:
                        self.funkcje[a[0].lower()] = (a[1:], cialo)
                elif nazwa == "foreach":
                    a = self.argumenty(surowe, zmienne)
                    if not a or a[1:2] == ["RANGE"]:
                        continue
                    elementy = a[1:]
                    if elementy[:2] == ["IN", "LISTS"]:
                        elementy = [e for lista in elementy[2:] for e in zmienne.get(lista, "").split(";") if e]
                    elif elementy[:2] == ["IN", "ITEMS"]:
                        elementy = elementy[2:]
                    for e in elementy:
                        zmienne[a[0]] = e
                        self.wykonaj(cialo, zmienne)
                continue
            self.polecenie(nazwa, self.argumenty(surowe, zmienne), zmienne)

    def warunek(self, surowe, zmienne):
        """An `if`'s condition where it compares two texts (`x STREQUAL "y"`, with NOT): True or
        False; None for any other, whose branch is read all the same."""
        a = [self.rozwin(t, zmienne) if w_cudzyslowie or not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", t)
             else zmienne.get(t, t) for t, w_cudzyslowie in surowe]
        nie = a[:1] == ["NOT"]
        a = a[1:] if nie else a
        if len(a) == 3 and a[1] == "STREQUAL":
            return (a[0] == a[2]) != nie
        return None

    def polecenie(self, nazwa, a, zmienne):
        if nazwa == "set" and a:
            wartosci = a[1:]
            if "CACHE" in wartosci:
                wartosci = wartosci[:wartosci.index("CACHE")]
                if a[0] in zmienne:
                    return
            zmienne[a[0]] = ";".join(w for w in wartosci if w != "PARENT_SCOPE")
        elif nazwa == "option" and len(a) > 2:
            zmienne.setdefault(a[0], a[2])
        elif nazwa == "file" and len(a) > 1 and a[0] in ("GLOB", "GLOB_RECURSE"):
            pliki = set()
            for wzor in a[2:]:
                if wzor in ("CONFIGURE_DEPENDS",):
                    continue
                wzor = self.sciezka(wzor, zmienne)
                if a[0] == "GLOB":
                    pliki.update(glob.glob(wzor))
                else:
                    katalog, maska = os.path.split(wzor)
                    for k, _, nazwy in os.walk(katalog):
                        pliki.update(os.path.join(k, p) for p in fnmatch.filter(nazwy, maska))
            zmienne[a[1]] = ";".join(sorted(pliki))
        elif nazwa == "list" and len(a) > 1:
            elementy = [e for e in zmienne.get(a[1], "").split(";") if e]
            if a[0] == "APPEND":
                elementy += a[2:]
            elif a[0] == "FILTER" and len(a) > 4:
                wzor = re.compile(a[4].replace("\\\\", "\\"))
                elementy = [e for e in elementy if bool(wzor.search(e)) == (a[2] == "INCLUDE")]
            else:
                return
            zmienne[a[1]] = ";".join(elementy)
        elif nazwa == "include" and a:
            self.plik(self.sciezka(a[0], zmienne), zmienne)
        elif nazwa == "add_subdirectory" and a:
            katalog = self.sciezka(a[0], zmienne)
            wlasne = dict(zmienne, CMAKE_CURRENT_SOURCE_DIR=katalog)
            self.plik(os.path.join(katalog, "CMakeLists.txt"), wlasne)
        elif nazwa in ("add_library", "add_executable", "target_sources") and a:
            if "IMPORTED" in a or "ALIAS" in a:
                return
            self.cel(a[0])["zrodla"] += [self.sciezka(p, zmienne) for p in a[1:]
                                         if p not in RODZAJE_CELU and p not in ZASIEGI and not p.startswith("$<")]
        elif nazwa == "target_link_libraries" and a:
            self.cel(a[0])["linki"] += [p for p in a[1:] if p not in ZASIEGI]
        elif nazwa == "target_include_directories" and a:
            self.cel(a[0])["katalogi"] += [self.sciezka(p, zmienne) for p in a[1:] if p not in ZASIEGI and not p.startswith("$<")]
        elif nazwa == "tavrel_unity" and a:
            self.cel(a[0])["wsadowy"] = True
        elif nazwa in self.funkcje:
            parametry, cialo = self.funkcje[nazwa]
            wlasne = dict(zmienne)
            for k, p in enumerate(parametry):
                wlasne[p] = a[k] if k < len(a) else ""
            wlasne["ARGN"] = ";".join(a[len(parametry):])
            wlasne["ARGV"] = ";".join(a)
            self.wykonaj(cialo, wlasne)

    def w_drzewie(self, p):
        rel = os.path.relpath(p, self.zrodla)
        return None if rel.startswith("..") or not os.path.isfile(p) else rel

    def naglowki(self, nazwa, widziane=None):
        """The headers a target's sources may include: its own, those of its sources' folders
        and of its include folders, and those of the targets it links."""
        widziane = set() if widziane is None else widziane
        if nazwa in widziane or nazwa not in self.cele:
            return set()
        widziane.add(nazwa)
        cel = self.cele[nazwa]
        katalogi = {os.path.dirname(p) for p in cel["zrodla"]} | set(cel["katalogi"])
        wynik = {p for p in cel["zrodla"] if p.endswith(".h")}
        for k in katalogi:
            wynik.update(glob.glob(os.path.join(glob.escape(k), "*.h")))
        for link in cel["linki"]:
            wynik |= self.naglowki(link, widziane)
        return wynik

    def wsadowe(self):
        """[(target, its batched sources, the headers they may meet)], each a sorted list of
        paths relative to the tree, for every target tavrel_unity compiles in batches."""
        wynik = []
        for nazwa, cel in self.cele.items():
            if not cel["wsadowy"]:
                continue
            zrodla = sorted({r for r in map(self.w_drzewie, cel["zrodla"]) if r and r.endswith(".cpp") and r not in self.osobno})
            naglowki = sorted({r for r in map(self.w_drzewie, self.naglowki(nazwa)) if r})
            if zrodla:
                wynik.append((nazwa, zrodla, naglowki))
        return wynik


# What each file defines, read once for every target that compiles or includes it.
PRZECZYTANE = {}


def przeczytany(sciezka, naglowek=False):
    """What a file defines and the using directives it holds, read once."""
    klucz = (sciezka, naglowek)
    if klucz not in PRZECZYTANE:
        with open(sciezka, encoding="utf-8", errors="replace") as f:
            czytnik = Czytnik(slowa_kodu(f.read()), naglowek)
        PRZECZYTANE[klucz] = (czytnik.czytaj(), czytnik.dyrektywy)
    return PRZECZYTANE[klucz]


def nazwy_pliku(sciezka, naglowek=False):
    return przeczytany(sciezka, naglowek)[0]


def _przeczytaj(zadanie):
    sciezka, naglowek = zadanie
    return zadanie, przeczytany(sciezka, naglowek)


def przeczytaj_wszystkie(zrodla, cele):
    """Reads every file the targets name once, on a few processes (the tree's thousand files
    take a single one several seconds)."""
    zadania = sorted({(os.path.join(zrodla, p), False) for _, z, _ in cele for p in z}
                     | {(os.path.join(zrodla, p), True) for _, _, h in cele for p in h})
    procesy = min(4, len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 1)
    if procesy < 2 or len(zadania) < 100:
        return
    import multiprocessing
    with multiprocessing.get_context("fork").Pool(procesy) as pula:
        for zadanie, przeczytane in pula.imap_unordered(_przeczytaj, zadania, chunksize=16):
            PRZECZYTANE[zadanie] = przeczytane


def przestrzenie_dyrektywy(przestrzen, nazwana):
    """The namespaces a using directive standing in `przestrzen` may name by `nazwana`: from
    the innermost namespace around it outwards."""
    if nazwana.startswith("::"):
        return [nazwana[2:]]
    czesci = przestrzen.split("::") if przestrzen else []
    return ["::".join(czesci[:k] + [nazwana]) for k in range(len(czesci), -1, -1)]


def przez_dyrektywy(dyrektywy, wlasne, gdzie_indziej):
    """{name: [files]} for the file-local names (`wlasne`, {name: [files]}) that a using
    directive of the target meets: a directive standing in a namespace brings in among its
    names those of the namespace it names, for every file after it in its batch, so that a
    name of its own there and one the named namespace has (`gdzie_indziej`, {name: [files]},
    headers and the sources' own) make an unqualified use of either ambiguous."""
    wynik = {}
    for przestrzen, nazwana in sorted(dyrektywy):
        for cel in przestrzenie_dyrektywy(przestrzen, nazwana):
            if cel == przestrzen:
                continue
            przedrostek = cel + "::"
            for nazwa, pliki in gdzie_indziej.items():
                if not nazwa.startswith(przedrostek) or "::" in nazwa[len(przedrostek):]:
                    continue
                tutaj = (przestrzen + "::" if przestrzen else "") + nazwa[len(przedrostek):]
                if tutaj not in wlasne:
                    continue
                inne = [p for p in pliki if p not in wlasne[tutaj]]
                if inne:
                    lista = wynik.setdefault(tutaj, list(wlasne[tutaj]))
                    lista.extend(p for p in inne if p not in lista)
    return wynik


def zderzenia(zrodla):
    """{(target, name): [files]} for every file-local name two batched sources of one target
    define, or that one defines and a header it may include declares in the same namespace
    (any file of the batch before it may include that header), or that a using directive of
    the target brings together with a name of the namespace it names."""
    wynik = {}
    cele = Cmake(zrodla).wsadowe()
    przeczytaj_wszystkie(zrodla, cele)
    for cel, zrodla_celu, naglowki in cele:
        w_naglowkach = {}
        extern = set()
        for naglowek in naglowki:
            for nazwa, zewnetrzna in nazwy_pliku(os.path.join(zrodla, naglowek), True).items():
                w_naglowkach.setdefault(nazwa, []).append(naglowek)
                if zewnetrzna:
                    extern.add(nazwa)
        gdzie = {}
        rodzaje = {}
        for zrodlo in zrodla_celu:
            for nazwa, rodzaj in nazwy_pliku(os.path.join(zrodla, zrodlo)).items():
                gdzie.setdefault(nazwa, []).append(zrodlo)
                rodzaje.setdefault(nazwa, set()).add(rodzaj)
                # A constant a header declares `extern` is defined here, for every file; a
                # using declaration names what a header declares.
                if nazwa in w_naglowkach and (rodzaj is False or rodzaj is True and nazwa not in extern):
                    wynik.setdefault((cel, nazwa), [zrodlo]).extend(w_naglowkach[nazwa])
        for nazwa, pliki in gdzie.items():
            # The same name brought in by a using declaration in several files is one name.
            jedno_using = len(rodzaje[nazwa]) == 1 and isinstance(next(iter(rodzaje[nazwa])), str)
            if len(pliki) > 1 and not jedno_using:
                wynik[(cel, nazwa)] = pliki + [p for p in wynik.get((cel, nazwa), []) if p.endswith(".h")]
        # A using declaration names what the namespace it names has: no name of its own.
        wlasne = {n: p for n, p in gdzie.items() if not all(isinstance(r, str) for r in rodzaje[n])}
        inne = {n: list(p) for n, p in wlasne.items()}
        for nazwa, pliki in w_naglowkach.items():
            inne.setdefault(nazwa, []).extend(pliki)
        dyrektywy = set()
        for plik in zrodla_celu:
            dyrektywy |= przeczytany(os.path.join(zrodla, plik))[1]
        for plik in naglowki:
            dyrektywy |= przeczytany(os.path.join(zrodla, plik), True)[1]
        for nazwa, pliki in przez_dyrektywy(dyrektywy, wlasne, inne).items():
            lista = wynik.setdefault((cel, nazwa), [])
            lista.extend(p for p in pliki if p not in lista)
    return wynik


# The reader's own check (--sprawdz-czytnik): sources and a header of a library made up for it,
# with what each defines, and the clashes they make.
PROBKA_A = r"""
#include "a.h"
#define M(x) \
    static int zMakra;
namespace tavrel {
namespace {
template <typename T, int N = 3>
T szablon(T a) { return a; }
struct Punkt { int x; static int skladowa; void f() { int lokalna; } };
struct Zapowiedziana;
enum Kolor { Czerwony, Zielony = 2 };
enum class Zakres { Wewnatrz };
using Alias = std::map<int, int>;
typedef int Typ, *WskTyp;
const QStringList Lista = {"a", "b"};
const auto lambda = [](int a) { int w = a; return w; };
std::function<void(int)> fun() { return {}; }
QString a = "x", *b, c[3];
bool operator<(const Punkt&, const Punkt&) { return false; }
bool operator==(const Punkt&, const Punkt&) { return true; }
int poOperatorze = 1;
Q_GLOBAL_STATIC(QString, globalny)
struct { int q; } bezNazwy;
const QChar nawias = u')';
const char* surowy = R"({ "}" )";
#if X
void warunkowa() {
#else
void warunkowa(int) {
#endif
}
}  // namespace
static void statyczna(int);
static void statyczna(int) {}
void zewnetrzna() { static int wFunkcji; }
int zewnetrznaZmienna = 3;
const char* wskaznikNaStale = "x";
const char* const stalyWskaznik = "x";
constexpr int Stala = 4;
extern const int Zadeklarowana;
inline const int Wspolna = 2;
const QString Zewnetrzna = "x";
void Klasa::metoda() {}
Klasa::Klasa() : a(1) { int z; }
namespace wewn { static int gleboka; }
class WZrodle : public Baza { public: int m; };
using sql::Database;
}
extern "C" { static int wC; }
"""
NAZWY_A = {
    "tavrel::szablon": False, "tavrel::Punkt": False, "tavrel::Kolor": False, "tavrel::Czerwony": False,
    "tavrel::Zielony": False, "tavrel::Zakres": False, "tavrel::Alias": False, "tavrel::Typ": False,
    "tavrel::WskTyp": False, "tavrel::Lista": False, "tavrel::lambda": False, "tavrel::fun": False,
    "tavrel::a": False, "tavrel::b": False, "tavrel::c": False, "tavrel::poOperatorze": False,
    "tavrel::globalny": False, "tavrel::bezNazwy": False, "tavrel::nawias": False, "tavrel::surowy": False,
    "tavrel::warunkowa": False, "tavrel::statyczna": False, "tavrel::stalyWskaznik": True, "tavrel::Stala": True,
    "tavrel::Zewnetrzna": True, "tavrel::wewn::gleboka": False, "tavrel::WZrodle": True,
    "tavrel::Database": "using sql::Database", "wC": False,
}
PROBKA_B = r"""
namespace tavrel {
static int Punkt(int);
const QString Zewnetrzna = "y";
using sql::Database;
namespace { int zNaglowka; int Kolor; }
}
namespace inna { namespace { int szablon; } }
"""
NAGLOWEK = r"""
#pragma once
namespace tavrel {
extern const QString Zewnetrzna;
int zNaglowka();
namespace wewn { using ::tavrel::Typ; }
}
"""
# The made-up tree's build: a library by the project's function, a test program per area in
# batches linking it, a file of an area compiled alone, and a program not batched at all.
CMAKE = r"""
set(tavrel_unity_alone tests/obszar/osobno.cpp)
function(tavrel_unity target)
  set(nieczytane ${target})
endfunction()
function(tavrel_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)  # its headers too
  add_library(${name} STATIC ${srcs})
  tavrel_unity(${name})
endfunction()
tavrel_library(biblioteka lib)
add_executable(program app/main.cpp app/druga.cpp)
if(BUILD_TESTING)
  add_subdirectory(tests)
endif()
"""
CMAKE_TESTOW = r"""
foreach(area obszar inny)
  file(GLOB area_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  set(exe testy_${area})
  add_executable(${exe} ${area_srcs})
  if(area STREQUAL "inny")
    target_link_libraries(${exe} PRIVATE biblioteka)
  endif()
  tavrel_unity(${exe})
endforeach()
"""
PLIKI_TESTOW = {
    "tests/obszar/test_a.cpp": "namespace { struct Liczniki { int n; }; int zNaglowka; }\n",
    "tests/obszar/test_b.cpp": "namespace { struct Liczniki {}; }\nstatic int wpisz(int k) { return k; }\n",
    "tests/obszar/osobno.cpp": "namespace { struct Liczniki {}; }\n",
    "tests/obszar/pomoc.h": "#pragma once\nint wpisz(int);\n",
    "tests/inny/test_c.cpp": "namespace { struct Liczniki {}; }\nnamespace tavrel { namespace { int zNaglowka; } }\n",
    "tests/inny/test_d.cpp": "using namespace tavrel;\nnamespace { int zNaglowka; }\nnamespace { int wewn; }\n",
    "app/main.cpp": "namespace { int Liczniki; }\n",
    "app/druga.cpp": "namespace { int Liczniki; }\n",
}
ZDERZENIA = {
    ("biblioteka", "tavrel::Punkt"): ["lib/a.cpp", "lib/b.cpp"],
    ("biblioteka", "tavrel::Kolor"): ["lib/a.cpp", "lib/b.cpp"],
    ("biblioteka", "tavrel::zNaglowka"): ["lib/b.cpp", "lib/a.h"],
    # Defined by both: one of them without the header's `extern` is its file's own.
    ("biblioteka", "tavrel::Zewnetrzna"): ["lib/a.cpp", "lib/b.cpp"],
    # A test program's two files; not the file compiled alone, nor the other area's.
    ("testy_obszar", "Liczniki"): ["tests/obszar/test_a.cpp", "tests/obszar/test_b.cpp"],
    # A header of the area's folder; of the library it links, in the library's namespace only.
    ("testy_obszar", "wpisz"): ["tests/obszar/test_b.cpp", "tests/obszar/pomoc.h"],
    ("testy_inny", "tavrel::zNaglowka"): ["tests/inny/test_c.cpp", "lib/a.h"],
    # A using directive brings the namespace's names among the global ones for the files after
    # it: the header's and another file's own meet this file's.
    ("testy_inny", "zNaglowka"): ["tests/inny/test_d.cpp", "tests/inny/test_c.cpp", "lib/a.h"],
}


def sprawdz_czytnik():
    """Whether the reader finds what the made-up tree's files define and the clashes of its
    batched targets: the messages of what it does not."""
    import tempfile
    bledy = []
    nazwy = Czytnik(slowa_kodu(PROBKA_A)).czytaj()
    for nazwa in sorted(set(nazwy) | set(NAZWY_A)):
        if nazwy.get(nazwa, "brak") != NAZWY_A.get(nazwa, "brak"):
            bledy.append("%s: przeczytana jako %r, oczekiwana %r" % (nazwa, nazwy.get(nazwa, "brak"), NAZWY_A.get(nazwa, "brak")))
    with tempfile.TemporaryDirectory() as katalog:
        for nazwa, tekst in [("CMakeLists.txt", CMAKE), ("tests/CMakeLists.txt", CMAKE_TESTOW), ("lib/a.cpp", PROBKA_A),
                             ("lib/b.cpp", PROBKA_B), ("lib/a.h", NAGLOWEK)] + sorted(PLIKI_TESTOW.items()):
            os.makedirs(os.path.dirname(os.path.join(katalog, nazwa)), exist_ok=True)
            with open(os.path.join(katalog, nazwa), "w", encoding="utf-8") as f:
                f.write(tekst)
        znalezione = zderzenia(katalog)
    if znalezione != ZDERZENIA:
        bledy.append("zderzenia %r, oczekiwane %r" % (znalezione, ZDERZENIA))
    for b in bledy:
        print(b)
    return 1 if bledy else 0


def main():
    if sys.argv[1:] == ["--sprawdz-czytnik"]:
        return sprawdz_czytnik()
    zrodla = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else ZRODLA
    if not Cmake(zrodla).wsadowe():
        print("Brak celów kompilowanych w paczkach w %s/CMakeLists.txt" % zrodla)
        return 2
    znalezione = zderzenia(zrodla)
    for (cel, nazwa), pliki in sorted(znalezione.items(), key=lambda x: (x[1][0], x[0])):
        print("%s: nazwa lokalna `%s` w plikach: %s" % (cel, nazwa, ", ".join(pliki)))
    if znalezione:
        print("%d nazw lokalnych w dwóch plikach jednego celu (spotkają się, gdy paczki kompilacji "
              "złożą je razem): nadaj każdej nazwę swoją albo przenieś wspólną do jednego nagłówka" % len(znalezione))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
