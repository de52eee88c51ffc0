// A typed number is read by the one reader of a typed number (the grammar of a typed number and
// the whole numbers in platform/liczby.h, CzytajKwoteWpisana and the functions standing on it in
// platform/kwoty.h; in the bills by the box's measure, programmes/billing/kwoty_rachunku.h), so
// that one text is refused or taken alike in every window. No file but the reader's own converts
// a control's text (its text(), currentText(), displayText() or toPlainText(), a bill's box
// through its model's tekst()) to a number (toInt, toLongLong, toDouble … of a string, a variant
// or a locale, the standard library's conversions) or takes it apart by hand (its comma made a
// point or its point a comma, the text cut or searched at either, a character of it compared
// with either, a regular expression of a number's grammar matched against it), whether where the
// window reads it or after it was handed on: kept in a text variable, walked a character at a
// time, given to a text parameter of a function the file reaches, returned by a function of its
// file. In the billing folders no text is converted to a floating-point number at all (a stored
// value, a QVariant, may be), no number's text is taken apart by hand (a character compared with
// the decimal comma or point or tested for a digit, a text cut at its comma), and the money type
// Kwota reads no text: it keeps the arithmetic. The one reader of a typed date reads its day,
// month and year itself.
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <QTemporaryDir>
#include <QTest>

namespace {

// ---- A control's text followed through the code ---------------------------------------------
//
// Where a control's text goes: into a local text variable (declared from it, assigned it, or a
// character of it walked by a loop), into a text parameter of a function or a named lambda a
// call hands it to (a function the calling file reaches through its includes), out of a
// function or lambda of the same file that returns it. What the checks below call a control's
// text is any of these, so that a box's text handed to a helper of the rules and taken apart
// there is found as well as one converted where the window reads it.

// A control's text as the code names it: a box's, list's or label's text(), currentText(),
// displayText() or toPlainText(), a bill box's through its model's tekst(box) (an amount's own
// tekst() takes no box).
const QRegularExpression& TekstKontrolki() {
    static const QRegularExpression t(
        QStringLiteral(R"((?:->|\.)\s*(?:text|currentText|displayText|toPlainText)\s*\(\s*\)|(?:->|\.)\s*tekst\s*\(\s*[^)\s])"));
    return t;
}

bool ZnakSlowa(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Whether `nazwa` stands in `tekst` as a name of its own (not a member "x.nazwa", "x->nazwa" or
// "a::nazwa"), with `wywolanie` only as a call.
bool MaNazwe(const QString& tekst, const QString& nazwa, bool wywolanie) {
    for (qsizetype i = tekst.indexOf(nazwa); i >= 0; i = tekst.indexOf(nazwa, i + 1)) {
        const qsizetype k = i + nazwa.size();
        if (i > 0 && (ZnakSlowa(tekst[i - 1]) || (!wywolanie && (tekst[i - 1] == u'.' || tekst[i - 1] == u':' ||
                                                                  (tekst[i - 1] == u'>' && i > 1 && tekst[i - 2] == u'-')))))
            continue;
        if (k < tekst.size() && ZnakSlowa(tekst[k])) continue;
        qsizetype n = k;
        while (n < tekst.size() && tekst[n].isSpace()) ++n;
        const bool nawias = n < tekst.size() && tekst[n] == u'(';
        if (wywolanie == nawias) return true;
    }
    return false;
}

// The end of the block the place `od` of `kod` stands in: its closing brace (or the code's end).
qsizetype KoniecBloku(const QString& kod, qsizetype od) {
    int g = 0;
    for (qsizetype i = od; i < kod.size(); ++i) {
        if (kod[i] == u'{') ++g;
        else if (kod[i] == u'}' && g-- == 0) return i;
    }
    return kod.size();
}

// The matching closing bracket of the one at `od`; -1 when unbalanced.
qsizetype Zamkniecie(const QString& kod, qsizetype od) {
    const QChar o = kod[od];
    const QChar z = o == u'(' ? u')' : o == u'{' ? u'}' : u']';
    int g = 0;
    for (qsizetype i = od; i < kod.size(); ++i) {
        if (kod[i] == o) ++g;
        else if (kod[i] == z && --g == 0) return i;
    }
    return -1;
}

// The text up to the ";" that ends the statement begun at `od`, brackets kept whole.
QString DoSrednika(const QString& kod, qsizetype od) {
    int g = 0;
    for (qsizetype i = od; i < kod.size(); ++i) {
        const QChar c = kod[i];
        if (c == u'(' || c == u'{' || c == u'[') ++g;
        else if (c == u')' || c == u'}' || c == u']') {
            if (--g < 0) return kod.mid(od, i - od);
        } else if (c == u';' && g == 0) return kod.mid(od, i - od);
    }
    return kod.mid(od);
}

// A call's or a parameter list's parts at its top-level commas; with `katowe` a template's
// angle brackets hold theirs too (a parameter's type), while in a call "<" and ">" compare
// and "->" reaches a member.
QStringList CzesciListy(const QString& lista, bool katowe = false) {
    QStringList czesci;
    int g = 0;
    qsizetype od = 0;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QChar c = lista[i];
        const bool kat = katowe && !(c == u'>' && i > 0 && lista[i - 1] == u'-');
        if (c == u'(' || c == u'{' || c == u'[' || (kat && c == u'<')) ++g;
        else if (c == u')' || c == u'}' || c == u']' || (kat && c == u'>')) --g;
        else if (c == u',' && g == 0) {
            czesci << lista.mid(od, i - od);
            od = i + 1;
        }
    }
    if (!lista.trimmed().isEmpty()) czesci << lista.mid(od);
    return czesci;
}

const QSet<QString>& SlowaKluczowe() {
    static const QSet<QString> s{"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof",
                                 "static_assert", "static_cast", "const_cast", "reinterpret_cast", "dynamic_cast",
                                 "qobject_cast", "new", "delete", "throw", "do", "else", "case", "operator"};
    return s;
}

// The functions that hand back the text they are given (a trim, a copy): a call of one holds
// what its argument holds. Qt's text types are among them; the program's are found by their
// definitions (a text parameter in what they return).
QSet<QString>& Przepuszczajace() {
    static QSet<QString> s;
    return s;
}
const QSet<QString>& TypyTekstu() {
    static const QSet<QString> s{"QString", "QStringView", "QVariant", "QLatin1String", "QStringList"};
    return s;
}

// An expression without the arguments of the calls in it, but of those that hand their text
// back: what it is rather than what it was made from ("baza.first(sql, {tekst})" is a row, not
// the text; "QString(t).trimmed()" is the text).
QString BezArgumentow(const QString& w) {
    QString wynik;
    wynik.reserve(w.size());
    for (qsizetype i = 0; i < w.size(); ++i) {
        wynik += w[i];
        // a subscript is a look-up by what it holds, not the text
        if (w[i] == u'[') {
            const qsizetype z = Zamkniecie(w, i);
            if (z < 0) continue;
            wynik += QStringLiteral("#]");
            i = z;
            continue;
        }
        if (w[i] != u'(') continue;
        qsizetype k = i;
        while (k > 0 && w[k - 1].isSpace()) --k;
        qsizetype p = k;
        while (p > 0 && ZnakSlowa(w[p - 1])) --p;
        const QString nazwa = w.mid(p, k - p);
        int g = 0;
        qsizetype z = i;
        for (; z < w.size(); ++z) {
            if (w[z] == u'(') ++g;
            else if (w[z] == u')' && --g == 0) break;
        }
        if (z >= w.size()) continue;
        // a bracket of its own (no call) or a call that hands its text back keeps what it holds
        const QString argumenty = w.mid(i + 1, z - i - 1);
        if (nazwa.isEmpty() || SlowaKluczowe().contains(nazwa) || TypyTekstu().contains(nazwa) || Przepuszczajace().contains(nazwa))
            wynik += BezArgumentow(argumenty);
        else if (!argumenty.trimmed().isEmpty())
            wynik += u'#';  // arguments left out: a row's text(column) is no control's text()
        wynik += u')';
        i = z;
    }
    return wynik;
}


// A function or named lambda of a file: its name, its body's braces and its text parameters
// (their places in the parameter list and names).
struct DefinicjaFunkcji {
    QString nazwa;
    int plik = 0;
    qsizetype od = 0, koniec = 0;
    QList<std::pair<int, QString>> parametry;
    bool lambda = false;
};

QList<std::pair<int, QString>> ParametryTekstu(const QString& lista) {
    static const QRegularExpression tekst(
        QStringLiteral(R"(^\s*(?:const\s+)?(?:QString|QStringView)\s*(?:&&?)?\s*([A-Za-z_]\w*)\s*(?:=.*)?$)"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<std::pair<int, QString>> p;
    const QStringList czesci = CzesciListy(lista, true);
    for (int i = 0; i < czesci.size(); ++i)
        if (const auto m = tekst.match(czesci[i]); m.hasMatch()) p.append({i, m.captured(1)});
    return p;
}

QList<DefinicjaFunkcji> DefinicjeFunkcji(const QString& kod, int plik) {
    static const QRegularExpression funkcja(QStringLiteral(R"((?<![\w.>:~])(?:[A-Za-z_]\w*\s*::\s*)*([A-Za-z_]\w*)\s*\()"));
    static const QRegularExpression po(QStringLiteral(R"(^\s*(?:(?:const|noexcept|override|final|mutable)\s*)*(?:->\s*[\w:<>,\s&*]+?)?\s*\{)"));
    static const QRegularExpression lambda(QStringLiteral(
        R"((?<![\w.>:])(?:const\s+)?auto\s+([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*(?:\(([^()]*)\))?\s*(?:mutable\s*)?(?:->\s*[\w:<>,\s&*]+?)?\s*\{)"));
    QList<DefinicjaFunkcji> d;
    for (auto it = funkcja.globalMatch(kod); it.hasNext();) {
        const auto m = it.next();
        if (SlowaKluczowe().contains(m.captured(1))) continue;
        const qsizetype zamkniecie = Zamkniecie(kod, m.capturedEnd() - 1);
        if (zamkniecie < 0) continue;
        const auto p = po.match(QStringView(kod).mid(zamkniecie + 1, 200));
        if (!p.hasMatch()) continue;
        const qsizetype klamra = zamkniecie + 1 + p.capturedEnd() - 1;
        const qsizetype koniec = Zamkniecie(kod, klamra);
        if (koniec < 0) continue;
        d.append({m.captured(1), plik, klamra, koniec, ParametryTekstu(kod.mid(m.capturedEnd(), zamkniecie - m.capturedEnd())), false});
    }
    for (auto it = lambda.globalMatch(kod); it.hasNext();) {
        const auto m = it.next();
        const qsizetype klamra = m.capturedEnd() - 1;
        const qsizetype koniec = Zamkniecie(kod, klamra);
        if (koniec > 0) d.append({m.captured(1), plik, klamra, koniec, ParametryTekstu(m.captured(2)), true});
    }
    return d;
}

// A name holding a control's text from `od` to `koniec` of its file.
struct NazwaTekstu {
    QString nazwa;
    qsizetype od, koniec;
};

struct PlikSledzony {
    QString sciezka, kod, zrodlo;
    QSet<QString> widoczne;  // the program's files it reaches through its includes, itself too
    QList<DefinicjaFunkcji> definicje;
    QList<NazwaTekstu> nazwy;
    QSet<QString> zwracajace;  // its functions and lambdas that return a control's text
};

// Whether the expression `w`, standing at `gdzie` of the file, holds a control's text.
bool TekstKontrolkiW(const PlikSledzony& p, const QString& wyrazenie, qsizetype gdzie) {
    const QString w = BezArgumentow(wyrazenie);
    if ((w.contains(QLatin1String("ext"), Qt::CaseInsensitive) || w.contains(QLatin1String("tekst"))) &&
        TekstKontrolki().match(w).hasMatch())
        return true;
    for (const NazwaTekstu& n : p.nazwy)
        if (gdzie >= n.od && gdzie < n.koniec && MaNazwe(w, n.nazwa, false)) return true;
    for (const QString& f : p.zwracajace)
        if (MaNazwe(w, f, true)) return true;
    return false;
}

// The names of a file holding a control's text, given its functions' parameters that do
// (`parametry`, by definition): the parameters, then the text variables declared from it,
// assigned it or walking its characters, and the functions returning it, until nothing is added.
void NazwyTekstu(PlikSledzony& p, const QSet<std::pair<int, int>>& parametry, const QList<int>& numery) {
    static const QRegularExpression deklaracja(
        QStringLiteral(R"((?<![\w:.>])(?:const\s+)?(?:QString|auto|QStringView)\s*&?\s*([A-Za-z_]\w*)\s*(=|\{)(?!=))"));
    static const QRegularExpression przypisanie(QStringLiteral(R"((?<![\w.>:&*])([A-Za-z_]\w*)\s*=(?!=))"));
    static const QRegularExpression petla(QStringLiteral(R"(\bfor\s*\(\s*(?:const\s+)?(?:QChar|auto)\s*&?\s*([A-Za-z_]\w*)\s*:)"));
    static const QRegularExpression zwrot(QStringLiteral(R"(\breturn\b)"));
    p.nazwy.clear();
    p.zwracajace.clear();
    for (int i = 0; i < p.definicje.size(); ++i)
        for (const auto& [miejsce, nazwa] : p.definicje[i].parametry)
            if (parametry.contains({numery[i], miejsce})) p.nazwy.append({nazwa, p.definicje[i].od, p.definicje[i].koniec});
    const QString& kod = p.kod;
    for (int runda = 0; runda < 4; ++runda) {
        const qsizetype przed = p.nazwy.size() + p.zwracajace.size();
        const auto dodaj = [&](const QString& nazwa, qsizetype od) {
            for (const NazwaTekstu& n : std::as_const(p.nazwy))
                if (n.nazwa == nazwa && n.od <= od && od < n.koniec) return;
            p.nazwy.append({nazwa, od, KoniecBloku(kod, od)});
        };
        for (auto it = deklaracja.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const QString wartosc = m.captured(2) == u"{" ? DoSrednika(kod, m.capturedEnd() - 1) : DoSrednika(kod, m.capturedEnd());
            if (wartosc.trimmed().startsWith(u'[')) continue;  // a lambda
            if (TekstKontrolkiW(p, wartosc, m.capturedStart())) dodaj(m.captured(1), m.capturedStart());
        }
        for (auto it = przypisanie.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            if (SlowaKluczowe().contains(m.captured(1))) continue;
            if (TekstKontrolkiW(p, DoSrednika(kod, m.capturedEnd()), m.capturedStart())) dodaj(m.captured(1), m.capturedStart());
        }
        for (auto it = petla.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const qsizetype nawias = kod.indexOf(u'(', m.capturedStart());
            const qsizetype koniec = Zamkniecie(kod, nawias);
            if (koniec > 0 && TekstKontrolkiW(p, kod.mid(m.capturedEnd(), koniec - m.capturedEnd()), m.capturedStart()))
                dodaj(m.captured(1), m.capturedStart());
        }
        for (const DefinicjaFunkcji& d : std::as_const(p.definicje)) {
            if (p.zwracajace.contains(d.nazwa)) continue;
            const QString cialo = kod.mid(d.od, d.koniec - d.od);
            for (auto it = zwrot.globalMatch(cialo); it.hasNext();) {
                const auto m = it.next();
                if (TekstKontrolkiW(p, DoSrednika(cialo, m.capturedEnd()), d.od + m.capturedStart())) {
                    p.zwracajace.insert(d.nazwa);
                    break;
                }
            }
        }
        if (p.nazwy.size() + p.zwracajace.size() == przed) break;
    }
}

// The program's files under `korzen` with every name in them that holds a control's text.
QList<PlikSledzony> SledzTekstyKontrolek(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral(R"x(^\s*#\s*include\s*"([^"]+)")x"), QRegularExpression::MultilineOption);
    static const QRegularExpression wywolanie(QStringLiteral(R"((?<![\w~])([A-Za-z_]\w*)\s*\()"));
    QList<PlikSledzony> pliki;
    QHash<QString, int> numer;
    const QDir baza(korzen);
    for (const auto& [sciezka, kod] : tavrel::test::KodProgramu(korzen)) {
        QFile f(baza.filePath(sciezka));
        const QString zrodlo = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        numer.insert(sciezka, int(pliki.size()));
        pliki.append({sciezka, kod, zrodlo, {}, DefinicjeFunkcji(kod, int(pliki.size())), {}, {}});
    }
    // the includes, followed through the program's headers
    QHash<int, QList<int>> wlacza;
    for (int i = 0; i < pliki.size(); ++i)
        for (auto it = wlaczenie.globalMatch(pliki[i].zrodlo); it.hasNext();)
            if (const int n = numer.value(it.next().captured(1), -1); n >= 0) wlacza[i].append(n);
    for (int i = 0; i < pliki.size(); ++i) {
        QList<int> doOdwiedzenia{i};
        while (!doOdwiedzenia.isEmpty()) {
            const int n = doOdwiedzenia.takeLast();
            if (pliki[i].widoczne.contains(pliki[n].sciezka)) continue;
            pliki[i].widoczne.insert(pliki[n].sciezka);
            doOdwiedzenia.append(wlacza.value(n));
        }
    }
    // every definition by its name, numbered across the files
    QList<const DefinicjaFunkcji*> definicje;
    QHash<QString, QList<int>> poNazwie;
    QList<QList<int>> numeryPliku(pliki.size());
    for (int i = 0; i < pliki.size(); ++i)
        for (const DefinicjaFunkcji& d : std::as_const(pliki[i].definicje)) {
            numeryPliku[i].append(int(definicje.size()));
            poNazwie[d.nazwa].append(int(definicje.size()));
            definicje.append(&d);
        }
    // whether a call in file `c` reaches the definition: its own file, or the file or its
    // header among those `c` includes (a lambda only in its own file)
    const auto siega = [&](int c, const DefinicjaFunkcji& d) {
        if (d.plik == c) return true;
        if (d.lambda) return false;
        QString naglowek = pliki[d.plik].sciezka;
        if (naglowek.endsWith(QLatin1String(".cpp"))) naglowek = naglowek.chopped(4) + QStringLiteral(".h");
        return pliki[c].widoczne.contains(naglowek) || pliki[c].widoczne.contains(pliki[d.plik].sciezka);
    };
    // the program's functions that return a text parameter of theirs
    static const QRegularExpression zwrot(QStringLiteral(R"(\breturn\b)"));
    Przepuszczajace().clear();
    for (int runda = 0; runda < 3; ++runda)
    for (const DefinicjaFunkcji* d : std::as_const(definicje)) {
        if (d->parametry.isEmpty()) continue;
        const QString& kod = pliki[d->plik].kod;
        const QString cialo = kod.mid(d->od, d->koniec - d->od);
        for (auto it = zwrot.globalMatch(cialo); it.hasNext();) {
            const QString w = BezArgumentow(DoSrednika(cialo, it.next().capturedEnd()));
            if (std::any_of(d->parametry.cbegin(), d->parametry.cend(), [&](const auto& p) { return MaNazwe(w, p.second, false); }))
                Przepuszczajace().insert(d->nazwa);
        }
    }
    QSet<std::pair<int, int>> parametry;  // (definition, place) given a control's text
    for (int runda = 0; runda < 6; ++runda) {
        const qsizetype przed = parametry.size();
        for (int i = 0; i < pliki.size(); ++i) NazwyTekstu(pliki[i], parametry, numeryPliku[i]);
        for (int c = 0; c < pliki.size(); ++c) {
            const PlikSledzony& p = pliki[c];
            for (auto it = wywolanie.globalMatch(p.kod); it.hasNext();) {
                const auto m = it.next();
                const auto kandydaci = poNazwie.constFind(m.captured(1));
                if (kandydaci == poNazwie.constEnd()) continue;
                const qsizetype zamkniecie = Zamkniecie(p.kod, m.capturedEnd() - 1);
                if (zamkniecie < 0) continue;
                const QStringList argumenty = CzesciListy(p.kod.mid(m.capturedEnd(), zamkniecie - m.capturedEnd()));
                for (int a = 0; a < argumenty.size(); ++a) {
                    if (!TekstKontrolkiW(p, argumenty[a], m.capturedStart())) continue;
                    for (const int d : *kandydaci)
                        if (siega(c, *definicje[d])) parametry.insert({d, a});
                }
            }
        }
        if (parametry.size() == przed) break;
    }
    return pliki;
}

// The files of the one reader of a typed number: the number format with its grammar of a
// typed number and its whole numbers (liczby.*), the amounts with their refusals (kwoty.*).
bool PlikCzytnikaLiczby(const QString& plik) {
    static const QStringList pliki{QStringLiteral("platform/kwoty.cpp"), QStringLiteral("platform/kwoty.h"),
                                   QStringLiteral("platform/liczby.cpp"), QStringLiteral("platform/liczby.h")};
    return pliki.contains(plik);
}
// The readers of a typed date or hour (the date box's, the calendars' typing, the stored
// dates' reader it stands on, the hour box's), whose day, month, year and hour are their own to
// read.
bool PlikCzytnikaDatyWpisanej(const QString& plik) {
    static const QStringList pliki{QStringLiteral("platform/data_wpisana"), QStringLiteral("platform/dateformat"),
                                   QStringLiteral("core/pisanie_w_kalendarzu"), QStringLiteral("platform/desktop/pola/pole_godziny")};
    const QString bez = plik.section(u'.', 0, 0);
    return pliki.contains(bez);
}

// The folders of the bills: the billing kit and each programme's billing.
bool FolderRachunkowKwot(const QString& plik) {
    static const QRegularExpression folder(QStringLiteral(R"(^programmes/(?:billing|[^/]+/billing)/)"));
    return folder.match(plik).hasMatch();
}

// The expression ending just before `koniec` of `kod`: back over a call's balanced brackets,
// names, "." and "->" (the receiver of a member call).
QString OdbiorcaKonwersji(const QString& kod, qsizetype koniec) {
    qsizetype i = koniec;
    while (i > 0) {
        const QChar c = kod[i - 1];
        if (c == u')' || c == u']') {
            const QChar otwarcie = c == u')' ? u'(' : u'[';
            int g = 0;
            while (i > 0) {
                --i;
                if (kod[i] == c) ++g;
                else if (kod[i] == otwarcie && --g == 0) break;
            }
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u':' || c.isSpace()) {
            --i;
        } else if (c == u'>' && i > 1 && kod[i - 2] == u'-') {
            i -= 2;
        } else {
            break;
        }
    }
    return kod.mid(i, koniec - i);
}

// The arguments of the call whose "(" stands at `od`; empty when unbalanced.
QString ArgumentyKonwersji(const QString& kod, qsizetype od) {
    const qsizetype z = Zamkniecie(kod, od);
    return z < 0 ? QString() : kod.mid(od + 1, z - od - 1);
}

// The second readers of a typed number in the program's files under `korzen`, as
// "path:line: what".
QStringList DrugieCzytniki(const QString& korzen) {
    // Qt's conversions of a text to a number (a string's, a variant's, a locale's given the text)
    static const QRegularExpression konwersja(QStringLiteral(
        R"((?:\.|->)\s*to(Double|Float|Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort)\s*\(|\bstd\s*::\s*sto(?:i|l|ll|ul|ull|f|d|ld)\s*\(|(?<![\w:.>])(?:ato[ifl]|atoll|strto[a-z]+)\s*\()"));
    // a stored value: a row's or variant's value(), or a variable declared a QVariant
    static const QRegularExpression wartosc(QStringLiteral(R"(value\s*\([^()]*\)\s*$)"));
    // by hand, in the bills: a character compared with the comma or the point, a digit test, a
    // text cut at its comma
    static const QRegularExpression recznie(QStringLiteral(
        R"([!=]=\s*(?:u|QLatin1Char\s*\(|QChar\s*\()?\s*'[.,]'|\b(?:isDigit|digitValue)\s*\(|(?:\.|->)\s*(?:indexOf|lastIndexOf|split|section)\s*\(\s*(?:u|QLatin1Char\s*\(|QChar\s*\()?\s*'[.,]')"));
    // by hand, a control's text anywhere: its comma made a point (for a conversion that reads a
    // point), the text cut at its comma or point, a character of it compared with either (a
    // point the clerk typed made the comma in the box, or a search for one, reads no number)
    const QString znak = QStringLiteral(R"(\s*(?:u|QLatin1Char\s*\(|QChar\s*\()?\s*'[.,]'\s*\)?)");
    static const QRegularExpression rozbior(
        QStringLiteral(R"((?:\.|->)\s*(?:indexOf|lastIndexOf|split|section)\s*\()") + znak +
        QStringLiteral(R"(|(?:\.|->)\s*replace\s*\(\s*(?:u|QLatin1Char\s*\(|QChar\s*\()?\s*','\s*\)?\s*,)"));
    static const QRegularExpression porownanie(QStringLiteral(R"([!=]=)") + znak);
    // a text matched by a regular expression of a number's grammar: digits with a sign or a
    // decimal separator
    static const QRegularExpression dopasowanie(QStringLiteral(R"((?:\.|->)\s*(?:match|globalMatch)\s*\()"));
    static const QRegularExpression gramatyka(QStringLiteral(R"((?:\\d|0-9).*(?:\[[.,]{2}\]|\\\.\?|,\?|\[\+-\]|\[-\+\])|(?:\[[.,]{2}\]|\\\.\?|\[\+-\]|\[-\+\]).*(?:\\d|0-9))"));
    static const QRegularExpression wyrazenie(QStringLiteral(R"(\bQRegularExpression\s+([A-Za-z_]\w*)\s*[({])"));
    static const QRegularExpression kwotaCzyta(QStringLiteral(R"(\bKwota\s*::\s*\w+\s*\(\s*(?:const\s+)?QString\b)"));
    static const QRegularExpression klasaKwoty(QStringLiteral(R"(\bclass\s+Kwota\s*\{)"));
    static const QRegularExpression parametrTekstu(QStringLiteral(R"(\(\s*(?:const\s+)?QString\s*&)"));
    QStringList znalezione;
    for (const PlikSledzony& p : SledzTekstyKontrolek(korzen)) {
        const QString& plik = p.sciezka;
        QList<std::pair<int, QString>> wPliku;  // by their lines
        const auto zapisz = [&](qsizetype gdzie, const char* co) {
            wPliku.append({tavrel::test::WierszKodu(p.kod, gdzie), QString::fromLatin1(co)});
        };
        const QString& kod = p.kod;
        if (PlikCzytnikaLiczby(plik)) continue;
        // the code with its literals' insides, which the code as the compiler reads it has blanked
        QString zLiteralami = kod;
        for (qsizetype i = 0; i < kod.size() && i < p.zrodlo.size(); ++i)
            if (kod[i] == u' ' && p.zrodlo[i] != u'\n') zLiteralami[i] = p.zrodlo[i];
        // code, not a comment's or a literal's words
        const auto wKodzie = [&](qsizetype g) { return g < kod.size() && g < p.zrodlo.size() && kod[g] == p.zrodlo[g]; };
        const bool rachunki = FolderRachunkowKwot(plik);
        const bool data = PlikCzytnikaDatyWpisanej(plik);
        for (auto it = konwersja.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const QString odbiorca = OdbiorcaKonwersji(kod, m.capturedStart());
            const QString argumenty = ArgumentyKonwersji(kod, m.capturedEnd() - 1);
            const bool zmiennoprzecinkowa = m.captured(1) == u"Double" || m.captured(1) == u"Float";
            if (!data && (TekstKontrolkiW(p, odbiorca, m.capturedStart()) || TekstKontrolkiW(p, argumenty, m.capturedStart()))) {
                zapisz(m.capturedStart(), "a control's text read as a number");
                continue;
            }
            if (!rachunki || !zmiennoprzecinkowa || wartosc.match(odbiorca.trimmed()).hasMatch()) continue;
            const QString nazwa = odbiorca.trimmed().section(QRegularExpression(QStringLiteral(R"([.>:\s])")), -1);
            if (!nazwa.isEmpty() && QRegularExpression(QStringLiteral(R"(\bQVariant\s*&?\s*)") + QRegularExpression::escape(nazwa) + QStringLiteral(R"(\b)"))
                                        .match(kod)
                                        .hasMatch())
                continue;
            zapisz(m.capturedStart(), "a text read as a number");
        }
        QList<qsizetype> reczne;
        if (rachunki)
            for (auto it = recznie.globalMatch(zLiteralami); it.hasNext();) {
                const qsizetype g = it.next().capturedStart();
                if (wKodzie(g)) reczne << g;
            }
        if (!data) {
            for (auto it = rozbior.globalMatch(zLiteralami); it.hasNext();) {
                const auto m = it.next();
                if (!wKodzie(m.capturedStart())) continue;  // a comment's words
                if (TekstKontrolkiW(p, OdbiorcaKonwersji(kod, m.capturedStart()), m.capturedStart())) reczne << m.capturedStart();
            }
            for (auto it = porownanie.globalMatch(zLiteralami); it.hasNext();) {
                const auto m = it.next();
                if (!wKodzie(m.capturedStart())) continue;
                qsizetype k = m.capturedStart();
                while (k > 0 && kod[k - 1].isSpace()) --k;
                if (TekstKontrolkiW(p, OdbiorcaKonwersji(kod, k), m.capturedStart())) reczne << m.capturedStart();
            }
            // the file's regular expressions of a number, by their names
            QSet<QString> liczbowe;
            for (auto it = wyrazenie.globalMatch(kod); it.hasNext();) {
                const auto m = it.next();
                if (gramatyka.match(zLiteralami.mid(m.capturedEnd(), DoSrednika(kod, m.capturedEnd()).size())).hasMatch())
                    liczbowe.insert(m.captured(1));
            }
            for (auto it = dopasowanie.globalMatch(kod); it.hasNext();) {
                const auto m = it.next();
                const QString odbiorca = OdbiorcaKonwersji(kod, m.capturedStart());
                const qsizetype od = m.capturedStart() - odbiorca.size();
                const bool liczbowy = std::any_of(liczbowe.cbegin(), liczbowe.cend(), [&](const QString& n) { return MaNazwe(odbiorca, n, false); }) ||
                                      gramatyka.match(zLiteralami.mid(od, odbiorca.size())).hasMatch();
                if (liczbowy && TekstKontrolkiW(p, ArgumentyKonwersji(kod, m.capturedEnd() - 1), m.capturedStart())) reczne << m.capturedStart();
            }
        }
        std::sort(reczne.begin(), reczne.end());
        reczne.erase(std::unique(reczne.begin(), reczne.end()), reczne.end());
        for (const qsizetype g : reczne) zapisz(g, "a number's text taken apart by hand");
        for (auto it = kwotaCzyta.globalMatch(kod); it.hasNext();)
            zapisz(it.next().capturedStart(), "Kwota reading a text");
        for (auto it = klasaKwoty.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const QString cialo = tavrel::test::BlokKodu(kod, m.capturedEnd() - 1);
            for (auto q = parametrTekstu.globalMatch(cialo); q.hasNext();)
                zapisz(m.capturedEnd() + q.next().capturedStart(), "Kwota reading a text");
        }
        std::stable_sort(wPliku.begin(), wPliku.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [w, co] : wPliku) znalezione << QStringLiteral("%1:%2: %3").arg(plik).arg(w).arg(co);
    }
    return znalezione;
}

}  // namespace

class JedenCzytnikKwotyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drzewoProgramu() {
        const QStringList z = DrugieCzytniki(tavrel::test::KatalogZrodel());
        for (const QString& w : z) qWarning("%s", qPrintable(w));  // the failure's message is cut short
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nA typed number read apart from the one reader (%1):\n").arg(z.size()) +
                                         z.join(u'\n')));
    }

    void drugiCzytnik_data() {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("znalezione");  // empty: nothing
        QTest::newRow("a box's text by Qt's conversion")
            << "programmes/serology/F.cpp" << "void f() {\n    const double d = ui->TextKwota->text().trimmed().toDouble(&ok);\n}"
            << "programmes/serology/F.cpp:2: a control's text read as a number";
        QTest::newRow("a list's text by the locale")
            << "dictionaries/F.cpp" << "double d = liczby().toDouble(ui->ComboCena->currentText());"
            << "dictionaries/F.cpp:1: a control's text read as a number";
        QTest::newRow("a bill's box through its model")
            << "programmes/rabies/billing/r.cpp" << "const float s = QLocale().toFloat(m.tekst(QStringLiteral(\"TextStawka1\")));"
            << "programmes/rabies/billing/r.cpp:1: a control's text read as a number";
        QTest::newRow("a text of the bills converted")
            << "programmes/billing/s.cpp" << "double kwota(const QString& t) {\n    return QString(t).replace(u',', u'.').toDouble();\n}"
            << "programmes/billing/s.cpp:2: a text read as a number";
        QTest::newRow("a rate's text taken apart at its comma")
            << "programmes/vaccination/billing/z.cpp"
            << "int miejsc(const QString& t) {\n    const qsizetype p = t.indexOf(u',');\n    return p < 0 ? 0 : int(t.size() - p - 1);\n}"
            << "programmes/vaccination/billing/z.cpp:2: a number's text taken apart by hand";
        QTest::newRow("a total read a character at a time")
            << "programmes/billing/k.cpp"
            << "for (const QChar z : t)\n    if (z == u',') przecinek = true;\n    else if (!z.isDigit()) return std::nullopt;"
            << "programmes/billing/k.cpp:2: a number's text taken apart by hand\nprogrammes/billing/k.cpp:3: a number's text taken apart by hand";
        QTest::newRow("the money type reading again")
            << "programmes/billing/kwota.h" << "class Kwota {\npublic:\n    static std::optional<Kwota> czytaj(const QString& tekst);\n};"
            << "programmes/billing/kwota.h:3: Kwota reading a text";
        QTest::newRow("its definition")
            << "programmes/billing/kwota.cpp" << "std::optional<Kwota> Kwota::czytaj(const QString& tekst) { return {}; }"
            << "programmes/billing/kwota.cpp:1: Kwota reading a text";
        QTest::newRow("the one reader") << "programmes/billing/z.cpp" << "const auto k = m.kwota(QStringLiteral(\"TextRazem\"));" << "";
        QTest::newRow("the reader's own file")
            << "platform/kwoty.cpp" << "if (z == u',' && !przecinek) przecinek = true;\ndouble d = e->text().toDouble();" << "";
        QTest::newRow("a stored value")
            << "programmes/billing/w.cpp" << "Kwota z(const QVariant& v) {\n    const double d = v.toDouble(&ok);\n    return Kwota::zSurowej(qint64(r.value(0).toDouble()));\n}" << "";
        QTest::newRow("a list joined by commas")
            << "programmes/billing/l.cpp" << "const QString lista = kolumny.join(u',');\nif (lista.endsWith(u',')) lista.chop(1);" << "";
        QTest::newRow("a comma in a comment") << "programmes/billing/c.cpp" << "// t.indexOf(u',') finds the comma\nint x;" << "";
        QTest::newRow("an age outside the bills")
            << "programmes/common/p.cpp" << "double wiek(const QString& t) { return liczby().toDouble(t.trimmed()); }" << "";
        QTest::newRow("a label's number by Qt's whole-number conversion")
            << "programmes/asf/F.cpp" << "qint64 F::partia() const { return ui->LabPartia->text().trimmed().toLongLong(); }"
            << "programmes/asf/F.cpp:1: a control's text read as a number";
        QTest::newRow("a list's text kept in a variable")
            << "exports/r/F.cpp" << "void f() {\n    const QString runda = ui->ComboRunda->currentText().trimmed();\n    bool ok = false;\n    runda.toDouble(&ok);\n}"
            << "exports/r/F.cpp:4: a control's text read as a number";
        QTest::newRow("a variable of the same name in another block")
            << "exports/r/G.cpp" << "void f() {\n    const QString t = ui->TextNr->text();\n}\nint g(const QVariant& v) {\n    const QString t = v.toString();\n    return t.toInt();\n}" << "";
        QTest::newRow("a box's text through a lambda that returns it")
            << "dictionaries/F.cpp" << "void F::z() {\n    auto tekst = [&](const char* p) { return findChild<QLineEdit*>(p)->text(); };\n    const int n = tekst(\"TextNr\").toInt();\n}"
            << "dictionaries/F.cpp:3: a control's text read as a number";
        QTest::newRow("a locale's whole-number conversion of a box")
            << "plans/F.cpp" << "const int n = QLocale().toInt(ui->TextWiersze->text().trimmed());"
            << "plans/F.cpp:1: a control's text read as a number";
        QTest::newRow("a box's comma made a point")
            << "dictionaries/P.cpp" << "void f() {\n    QString t = ui->TxtNr->text();\n    t.replace(u',', u'.');\n}"
            << "dictionaries/P.cpp:3: a number's text taken apart by hand";
        QTest::newRow("a box's text cut at its comma")
            << "dictionaries/Q.cpp" << "int f() {\n    const QString t = ui->TxtNr->text();\n    return int(t.indexOf(QLatin1Char(',')));\n}"
            << "dictionaries/Q.cpp:3: a number's text taken apart by hand";
        QTest::newRow("a point typed made the comma in its box")
            << "programmes/tuberculosis/B.cpp" << "void f(QLineEdit* e) {\n    if (e->text().contains(u'.')) e->setText(QString(e->text()).replace(u'.', u','));\n}" << "";
        QTest::newRow("a box's characters compared with the comma")
            << "core/K.cpp" << "bool f() {\n    for (const QChar z : ui->TextIlosc->text())\n        if (z == u',') return false;\n    return true;\n}"
            << "core/K.cpp:3: a number's text taken apart by hand";
        QTest::newRow("a regular expression of a number against a box")
            << "dictionaries/R.cpp" << "bool f() {\n    static const QRegularExpression liczba(QStringLiteral(\"^[+-]?\\\\d+([.,]\\\\d*)?$\"));\n    return liczba.match(ui->TextNr->text()).hasMatch();\n}"
            << "dictionaries/R.cpp:3: a number's text taken apart by hand";
        QTest::newRow("a herd number's digits and a date's dots are no number")
            << "programmes/common/S.cpp" << "bool f() {\n    static const QRegularExpression nr(QStringLiteral(\"^\\\\d{9}$\"));\n    return nr.match(ui->TextNrStada->text()).hasMatch() && ui->TextNrStada->text().at(0).isDigit();\n}" << "";
        QTest::newRow("a stored value's and a file field's texts")
            << "programmes/common/W.cpp" << "int f(const sql::Row& w, const QString& l) {\n    return w.value(0).toString().toInt() + Pole(l, 3).toInt();\n}" << "";
        QTest::newRow("a typed date's numbers in the date's reader")
            << "platform/data_wpisana.cpp" << "int d(const QLineEdit* e) { return e->text().left(2).toInt(); }" << "";
        QTest::newRow("the reader of the whole numbers")
            << "platform/liczby.cpp" << "qint64 f(const QLineEdit* e) { return e->text().toLongLong(); }" << "";
    }
    void drugiCzytnik() {
        QFETCH(QString, plik);
        QFETCH(QString, kod);
        QFETCH(QString, znalezione);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath(plik), kod.toUtf8() + "\n"));
        QCOMPARE(DrugieCzytniki(d.path()), znalezione.isEmpty() ? QStringList{} : znalezione.split(u'\n'));
    }

    // A box's text handed from the window to a rule in another file: found where the rule
    // converts it or takes it apart, when the window's file reaches the rule through its
    // includes; a rule of the same name the window does not reach, or one given a stored text,
    // is no reader of the box.
    void przekazanyTekst_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("znalezione");  // empty: nothing
        QTest::newRow("a box's text, the rule's header included by the window's")
            << "#include \"exports/s/okno.h\"\nvoid O::z() { w.insert(p, LiczbaZPola(pola[i]->text())); }"
            << "exports/s/sprawozdania.cpp:4: a number's text taken apart by hand\nexports/s/sprawozdania.cpp:5: a control's text read as a number";
        QTest::newRow("through a second parameter and a helper")
            << "#include \"exports/s/sprawozdania.h\"\nQVariant pomoc(const QList<std::pair<int, int>>& l, const QString& t) { return LiczbaZPola(t); }\nvoid O::z() { pomoc(ui->Lista->lista(), e->text()); }"
            << "exports/s/sprawozdania.cpp:4: a number's text taken apart by hand\nexports/s/sprawozdania.cpp:5: a control's text read as a number";
        QTest::newRow("a stored text") << "#include \"exports/s/sprawozdania.h\"\nvoid O::z() { LiczbaZPola(w.value(0).toString()); }" << "";
        QTest::newRow("a box's text as another argument") << "#include \"exports/s/sprawozdania.h\"\nQVariant pomoc(const QString& t, const QString& u) { return LiczbaZPola(t); }\nvoid O::z() { pomoc(w.value(0).toString(), e->text()); }" << "";
        QTest::newRow("the rule not reached") << "void O::z() { LiczbaZPola(e->text()); }" << "";
    }
    void przekazanyTekst() {
        QFETCH(QString, okno);
        QFETCH(QString, znalezione);
        QTemporaryDir d;
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("exports/s/sprawozdania.h"), "#pragma once\nQVariant LiczbaZPola(const QString& tekst);\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("exports/s/okno.h"), "#pragma once\n#include \"exports/s/sprawozdania.h\"\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("exports/s/sprawozdania.cpp"),
                                               "#include \"exports/s/sprawozdania.h\"\n"
                                               "QVariant LiczbaZPola(const QString& tekst) {\n"
                                               "    QString t = tekst.trimmed();\n"
                                               "    t.replace(u',', u'.');\n"
                                               "    return t.toDouble();\n"
                                               "}\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("exports/s/okno.cpp"), okno.toUtf8() + "\n"));
        QCOMPARE(DrugieCzytniki(d.path()), znalezione.isEmpty() ? QStringList{} : znalezione.split(u'\n'));
    }
};

TAVREL_TEST(JedenCzytnikKwotyTest)
#include "test_jeden_czytnik_kwoty.moc"
