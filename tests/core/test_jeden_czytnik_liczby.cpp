// A typed number is read by the one reader of a typed number (platform/liczby.h, each call
// naming the grammar its rule allows; an amount's reader by its box's measure, platform/kwoty.h;
// in the bills by the box's measure, programmes/billing/kwoty_rachunku.h), so that one text is
// refused or taken alike in every window. A typed text is a control's text (its text(),
// currentText(), displayText() or toPlainText(), a bill's box through its model's tekst()), a
// file's text (the lines a file is read into, a field of a line: Pole, PobierzPole, PoleLinii)
// a sheet's cell read as text (text(row, column)) and a value of the settings or the environment
// (a QSettings' value, qEnvironmentVariable, qgetenv), whether where it is read or after it was
// handed on: kept in a text variable or a list's element, walked a character at a time, given
// to a text parameter of a function the file reaches, returned by a function of its file,
// given to a record's member (a rule's input filled from the boxes). No file but the reader's
// own converts a typed text to a number (toInt, toLongLong, toDouble … of a string or a
// variant) or takes it apart by hand (its comma made a point or its point a comma, the text cut
// or searched at either, a character of it compared with either, a regular expression of a
// number's grammar matched against it); a text whose comma is made a point and then converted
// is such a reading whatever holds it (a stored value keeps no decimal comma); and none reads
// any text by a locale's or the standard
// library's conversion. In the billing folders no text is converted to a floating-point number
// at all (a stored value, a QVariant, may be), no number's text is taken apart by hand (a
// character compared with the decimal comma or point or tested for a digit, a text cut at its
// comma), the money type Kwota reads no text: it keeps the arithmetic, and a tier's mark
// ("4*7,02", its heads' count before the "*") is made, shown and read back by its own file
// alone (programmes/billing/znak_progu.*): no other file there writes or seeks a "*". The one reader of a
// typed date reads its day, month and year itself. No two functions of one name that other
// files call read a number apart.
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

// ---- A typed text followed through the code -------------------------------------------------
//
// Where a typed text (a control's, a file's, a sheet cell's) goes: into a local text variable
// or a list's element (declared from it, assigned it, or a character of it walked by a loop),
// into a text parameter of a function or a named lambda a call hands it to (a function the
// calling file reaches through its includes), out of a function or lambda of the same file
// that returns it (a QVariant handed back as it came too), into a member of a record of a
// known type. What the checks below call a typed text (its names still say a control's) is
// any of these, so that a box's text handed to a helper of the rules and taken apart there is
// found as well as one converted where the window reads it.

// A typed text as the code names it: a box's, list's or label's text(), currentText(),
// displayText() or toPlainText(), a bill box's through its model's tekst(box) (an amount's own
// tekst() takes no box); a field of a line of a file (Pole, PobierzPole, PoleLinii) and a
// sheet's cell as text (its text(row, column) or dateText(row, column): a row's text(column)
// is a stored value). The expression is one without its calls' arguments (BezArgumentow).
const QRegularExpression& TekstKontrolki() {
    static const QRegularExpression t(QStringLiteral(
        R"((?:->|\.)\s*(?:text|currentText|displayText|toPlainText)\s*\(\s*\)|(?:->|\.)\s*tekst\s*\(\s*[^)\s])"
        R"(|(?<![\w.>])(?:\w+\s*::\s*)*(?:Pole|PobierzPole|PoleLinii|CzytajLinie|readLines)\s*\(\s*#|(?:->|\.)\s*(?:text|dateText)\s*\(\s*#,#\s*\))"));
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

// Whether `nazwa` is called in `tekst` on no object (not "x.nazwa(", "x->nazwa(", "a::nazwa("):
// a lambda of the file, which a member's call of the same name is not.
bool WywolanieBezObiektu(const QString& tekst, const QString& nazwa) {
    for (qsizetype i = tekst.indexOf(nazwa); i >= 0; i = tekst.indexOf(nazwa, i + 1)) {
        qsizetype b = i;
        while (b > 0 && tekst[b - 1].isSpace()) --b;
        if (b > 0 && (ZnakSlowa(tekst[b - 1]) || tekst[b - 1] == u'.' || tekst[b - 1] == u':' || tekst[b - 1] == u'>')) continue;
        if (i > 0 && ZnakSlowa(tekst[i - 1])) continue;
        if (MaNazwe(tekst.mid(i), nazwa, true)) return true;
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
        else if ((nazwa == u"text" || nazwa == u"dateText") && CzesciListy(argumenty).size() == 2)
            wynik += QStringLiteral("#,#");  // a sheet's cell, by its row and column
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
    QList<std::pair<int, QString>> warianty;  // its QVariant parameters: a text handed back through one
    bool czlonek = false;                      // defined as a class's member ("Okno::numer")
};

// The text parameters of a parameter list (with `wariant`, its QVariant ones).
QList<std::pair<int, QString>> ParametryTekstu(const QString& lista, bool wariant = false) {
    static const QRegularExpression tekst(
        QStringLiteral(R"(^\s*(?:const\s+)?(?:QString|QStringView|QStringList)\s*(?:&&?)?\s*([A-Za-z_]\w*)\s*(?:=.*)?$)"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wariantu(
        QStringLiteral(R"(^\s*(?:const\s+)?QVariant\s*(?:&&?)?\s*([A-Za-z_]\w*)\s*(?:=.*)?$)"), QRegularExpression::DotMatchesEverythingOption);
    QList<std::pair<int, QString>> p;
    const QStringList czesci = CzesciListy(lista, true);
    for (int i = 0; i < czesci.size(); ++i)
        if (const auto m = (wariant ? wariantu : tekst).match(czesci[i]); m.hasMatch()) p.append({i, m.captured(1)});
    return p;
}

QList<DefinicjaFunkcji> DefinicjeFunkcji(const QString& kod, int plik) {
    static const QRegularExpression funkcja(QStringLiteral(R"((?<![\w.>:~])((?:[A-Za-z_]\w*\s*::\s*)*)([A-Za-z_]\w*)\s*\()"));
    static const QRegularExpression po(QStringLiteral(R"(^\s*(?:(?:const|noexcept|override|final|mutable)\s*)*(?:->\s*[\w:<>,\s&*]+?)?\s*\{)"));
    static const QRegularExpression lambda(QStringLiteral(
        R"((?<![\w.>:])(?:const\s+)?auto\s+([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*(?:\(([^()]*)\))?\s*(?:mutable\s*)?(?:->\s*[\w:<>,\s&*]+?)?\s*\{)"));
    QList<DefinicjaFunkcji> d;
    for (auto it = funkcja.globalMatch(kod); it.hasNext();) {
        const auto m = it.next();
        if (SlowaKluczowe().contains(m.captured(2))) continue;
        const qsizetype zamkniecie = Zamkniecie(kod, m.capturedEnd() - 1);
        if (zamkniecie < 0) continue;
        const auto p = po.match(QStringView(kod).mid(zamkniecie + 1, 200));
        if (!p.hasMatch()) continue;
        const qsizetype klamra = zamkniecie + 1 + p.capturedEnd() - 1;
        const qsizetype koniec = Zamkniecie(kod, klamra);
        if (koniec < 0) continue;
        const QString lista = kod.mid(m.capturedEnd(), zamkniecie - m.capturedEnd());
        d.append({m.captured(2), plik, klamra, koniec, ParametryTekstu(lista), false, ParametryTekstu(lista, true),
                   !m.captured(1).isEmpty()});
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
    QSet<QString> lambdy;      // those of them that are lambdas, which no member call reaches
};

// The members of the program's records that are given a typed text (a rule's input filled
// from the boxes: "d.nr = ui->TextNr->text()"), as (the record's type, the member).
QSet<std::pair<QString, QString>>& PolaTekstu() {
    static QSet<std::pair<QString, QString>> s;
    return s;
}
// The same members' names alone.
QSet<QString>& NazwyPolTekstu() {
    static QSet<QString> s;
    return s;
}

// The type a name was last declared with before `gdzie` of the code (a variable, a parameter,
// a loop's element: "const DanePartii& d"), its last name without its namespaces; empty when
// none is found or it is auto.
QString TypNazwy(const QString& kod, const QString& nazwa, qsizetype gdzie) {
    const QRegularExpression deklaracja(QStringLiteral(R"((?<![\w.>])([A-Za-z_]\w*)\s*(?:<[^;{}()]*>)?\s*(?:const\s*)?[&*]{0,2}\s*\b)") +
                                        QRegularExpression::escape(nazwa) + QStringLiteral(R"(\s*[;,)={(\[:])"));
    static const QSet<QString> nieTypy{"return", "const", "auto", "else", "case", "delete", "new", "throw", "using", "typename", "struct", "class"};
    QString typ;
    for (auto it = deklaracja.globalMatch(QStringView(kod).left(gdzie)); it.hasNext();) {
        const QString t = it.next().captured(1);
        if (!nieTypy.contains(t) && !SlowaKluczowe().contains(t)) typ = t;
        else if (t == u"auto") typ.clear();
    }
    return typ;
}

// Whether `w`, standing at `gdzie` of the code, reads a typed member of a record ("d.nr",
// "p->nr" of a record whose type is given one), not calls it.
bool MaPoleTekstu(const QString& kod, const QString& w, qsizetype gdzie) {
    static const QRegularExpression czlonek(QStringLiteral(R"((?<![\w.>])([A-Za-z_]\w*)\s*(?:\.|->)\s*([A-Za-z_]\w*)\b(?!\s*\())"));
    if (PolaTekstu().isEmpty() || (!w.contains(u'.') && !w.contains(QLatin1String("->")))) return false;
    for (auto it = czlonek.globalMatch(w); it.hasNext();) {
        const auto m = it.next();
        const QString pole = m.captured(2);
        if (NazwyPolTekstu().contains(pole) && PolaTekstu().contains({TypNazwy(kod, m.captured(1), gdzie), pole})) return true;
    }
    return false;
}

// Whether `w`, an expression without its calls' arguments standing at `gdzie` of `kod`, reads
// what a person wrote into the program's settings or its environment (a settings file is
// written by hand, as an administrator sets up a workstation): a variable of the environment
// (qEnvironmentVariable, qgetenv), a value of a QSettings (a made one's, or one of a name
// declared so).
bool UstawienieW(const QString& kod, const QString& w, qsizetype gdzie) {
    static const QRegularExpression ustawienie(QStringLiteral(
        R"((?<![\w.>:])(?:qEnvironmentVariable|qgetenv)\s*\(|\bQSettings\s*\([^()]*\)\s*\.\s*value\s*\(|(?<![\w.>:])([A-Za-z_]\w*)\s*(?:\.|->)\s*value\s*\()"));
    if (!w.contains(QLatin1String("Environment")) && !w.contains(QLatin1String("getenv")) && !w.contains(QLatin1String("value")))
        return false;
    for (auto it = ustawienie.globalMatch(w); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).isEmpty() || TypNazwy(kod, m.captured(1), gdzie) == u"QSettings") return true;
    }
    return false;
}

// Whether the expression `w`, standing at `gdzie` of the file, holds a typed text.
bool TekstKontrolkiW(const PlikSledzony& p, const QString& wyrazenie, qsizetype gdzie) {
    const QString w = BezArgumentow(wyrazenie);
    if ((w.contains(QLatin1String("ext"), Qt::CaseInsensitive) || w.contains(QLatin1String("tekst")) || w.contains(QLatin1String("Pole")) ||
         w.contains(QLatin1String("Linie")) || w.contains(QLatin1String("Lines"))) &&
        TekstKontrolki().match(w).hasMatch())
        return true;
    if (UstawienieW(p.kod, w, gdzie)) return true;
    if (MaPoleTekstu(p.kod, w, gdzie)) return true;
    for (const NazwaTekstu& n : p.nazwy)
        if (gdzie >= n.od && gdzie < n.koniec && MaNazwe(w, n.nazwa, false)) return true;
    for (const QString& f : p.zwracajace)
        if (p.lambdy.contains(f) ? WywolanieBezObiektu(w, f) : MaNazwe(w, f, true)) return true;
    return false;
}

// The names of a file holding a control's text, given its functions' parameters that do
// (`parametry`, by definition): the parameters, then the text variables declared from it,
// assigned it or walking its characters, and the functions returning it, until nothing is added.
void NazwyTekstu(PlikSledzony& p, const QSet<std::pair<int, int>>& parametry, const QList<int>& numery) {
    static const QRegularExpression deklaracja(
        QStringLiteral(R"((?<![\w:.>])(?:const\s+)?(?:QString|auto|QStringView|QStringList)\s*&?\s*([A-Za-z_]\w*)\s*(=|\{)(?!=))"));
    static const QRegularExpression przypisanie(QStringLiteral(R"((?<![\w.>:&*])([A-Za-z_]\w*)\s*(?:\[[^\]\[;]*\]\s*)?=(?!=))"));
    static const QRegularExpression petla(QStringLiteral(R"(\bfor\s*\(\s*(?:const\s+)?(?:QChar|auto)\s*&?\s*([A-Za-z_]\w*)\s*:)"));
    static const QRegularExpression zwrot(QStringLiteral(R"(\breturn\b)"));
    static const QRegularExpression pole(QStringLiteral(R"((?<![\w.>])([A-Za-z_]\w*)\s*(?:\.|->)\s*([A-Za-z_]\w*)\s*=(?!=))"));
    p.nazwy.clear();
    p.zwracajace.clear();
    p.lambdy.clear();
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
        // a record's member given one, by the record's type
        for (auto it = pole.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            if (!TekstKontrolkiW(p, CzesciListy(DoSrednika(kod, m.capturedEnd())).value(0), m.capturedStart())) continue;
            if (const QString typ = TypNazwy(kod, m.captured(1), m.capturedStart()); !typ.isEmpty()) {
                PolaTekstu().insert({typ, m.captured(2)});
                NazwyPolTekstu().insert(m.captured(2));
            }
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
                    if (d.lambda) p.lambdy.insert(d.nazwa);
                    break;
                }
            }
        }
        if (p.nazwy.size() + p.zwracajace.size() == przed) break;
    }
}

// The program's files under `korzen` with every name in them that holds a control's text.
QList<PlikSledzony> SledzTekstyKontrolek(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral(R"(^\s*#\s*include\s*\x22([^\x22]+)\x22)"), QRegularExpression::MultilineOption);
    static const QRegularExpression wywolanie(QStringLiteral(R"((?<![\w~])([A-Za-z_]\w*)\s*\()"));
    QList<PlikSledzony> pliki;
    QHash<QString, int> numer;
    const QDir baza(korzen);
    for (const auto& [sciezka, kod] : tavrel::test::KodProgramu(korzen)) {
        QFile f(baza.filePath(sciezka));
        const QString zrodlo = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        numer.insert(sciezka, int(pliki.size()));
        pliki.append({sciezka, kod, zrodlo, {}, DefinicjeFunkcji(kod, int(pliki.size())), {}, {}, {}});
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
    PolaTekstu().clear();
    NazwyPolTekstu().clear();
    for (int runda = 0; runda < 3; ++runda)
    for (const DefinicjaFunkcji* d : std::as_const(definicje)) {
        const auto przekazane = d->parametry + d->warianty;
        if (przekazane.isEmpty()) continue;
        const QString& kod = pliki[d->plik].kod;
        const QString cialo = kod.mid(d->od, d->koniec - d->od);
        for (auto it = zwrot.globalMatch(cialo); it.hasNext();) {
            const QString w = BezArgumentow(DoSrednika(cialo, it.next().capturedEnd()));
            if (std::any_of(przekazane.cbegin(), przekazane.cend(), [&](const auto& p) { return MaNazwe(w, p.second, false); }))
                Przepuszczajace().insert(d->nazwa);
        }
    }
    QSet<std::pair<int, int>> parametry;  // (definition, place) given a control's text
    for (int runda = 0; runda < 6; ++runda) {
        const qsizetype przed = parametry.size(), polPrzed = PolaTekstu().size();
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
        if (parametry.size() == przed && PolaTekstu().size() == polPrzed) break;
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

// A receiver as OdbiorcaKonwersji gives it, trimmed and without a keyword before it ("return l"
// is the locale l).
QString BezSlowaKluczowego(const QString& odbiorca) {
    static const QRegularExpression slowo(QStringLiteral(R"(^(?:return|throw|case|else|co_return)\b\s*)"));
    return odbiorca.trimmed().remove(slowo);
}

// Whether the place `gdzie` of `kod` stands in a return statement.
bool WZwrocie(const QString& kod, qsizetype gdzie) {
    qsizetype i = gdzie;
    while (i > 0 && kod[i - 1] != u';' && kod[i - 1] != u'{' && kod[i - 1] != u'}') --i;
    return QStringView(kod).mid(i, gdzie - i).trimmed().startsWith(QLatin1String("return"));
}

// The arguments of the call whose "(" stands at `od`; empty when unbalanced.
QString ArgumentyKonwersji(const QString& kod, qsizetype od) {
    const qsizetype z = Zamkniecie(kod, od);
    return z < 0 ? QString() : kod.mid(od + 1, z - od - 1);
}

// Whether the text whose comma a replace(",", …) beginning before `po` of `kod` makes another
// character is then converted to a number: the conversion called on the replace's result, or
// on the variable replaced in place before the end of its block.
bool CzytanyPoZamianie(const QString& kod, qsizetype po) {
    static const QString Konwersja =
        QStringLiteral(R"(\s*(?:\.|->)\s*(?:trimmed\s*\(\s*\)\s*(?:\.|->)\s*)?to(?:Double|Float|Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort)\s*\()");
    static const QRegularExpression naWyniku(u'^' + Konwersja);
    const qsizetype zamiana = kod.lastIndexOf(QLatin1String("replace"), po);
    const qsizetype otwarcie = zamiana < 0 ? -1 : kod.indexOf(u'(', zamiana);
    const qsizetype zamkniecie = otwarcie < 0 ? -1 : Zamkniecie(kod, otwarcie);
    if (zamkniecie < 0) return false;
    if (naWyniku.match(QStringView(kod).mid(zamkniecie + 1, 200)).hasMatch()) return true;
    // "t.replace(u',', u'.');" and t converted later in its block
    qsizetype k = zamiana;
    while (k > 0 && kod[k - 1].isSpace()) --k;
    if (k < 2 || kod[k - 1] != u'.') return false;
    qsizetype n = k - 1;
    while (n > 0 && ZnakSlowa(kod[n - 1])) --n;
    const QString nazwa = kod.mid(n, k - 1 - n);
    if (nazwa.isEmpty() || (n > 0 && (kod[n - 1] == u'.' || kod[n - 1] == u'>' || kod[n - 1] == u')'))) return false;
    const QRegularExpression konwersjaNazwy(QStringLiteral(R"((?<![\w.>]))") + QRegularExpression::escape(nazwa) + Konwersja);
    return konwersjaNazwy.match(QStringView(kod).mid(zamkniecie, KoniecBloku(kod, zamkniecie) - zamkniecie)).hasMatch();
}

// The second readers of a typed number in the program's files under `korzen`, as
// "path:line: what".
QStringList DrugieCzytniki(const QString& korzen) {
    // Qt's conversions of a text to a number (a string's, a variant's, a locale's given the text)
    static const QRegularExpression konwersja(QStringLiteral(
        R"((?:\.|->)\s*to(Double|Float|Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort)\s*\(|\bstd\s*::\s*sto(?:i|l|ll|ul|ull|f|d|ld)\s*\(|(?:(?<![\w:.>])|\bstd\s*::\s*)(?:ato[ifl]|atoll|strto(?:d|f|ld|l|ll|ul|ull|imax|umax))\s*\()"));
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
    // a typed text searched for a decimal comma (a grammar that takes none, made by hand)
    static const QRegularExpression szukanie(QStringLiteral(R"((?:\.|->)\s*contains\s*\(\s*(?:u|QLatin1Char\s*\(|QChar\s*\()?\s*',')"));
    // a locale given the text: the program's, a made one, the C or the system's
    static const QRegularExpression lokal(QStringLiteral(R"(^(?:(?:\w+\s*::\s*)*liczby\s*\(\s*\)|QLocale\s*(?:::\s*\w+\s*)?\([^()]*\)|QLocale\s*\{[^{}]*\})$)"));
    // a text matched by a regular expression of a number's grammar: digits with a sign or a
    // decimal separator
    static const QRegularExpression dopasowanie(QStringLiteral(R"((?:\.|->)\s*(?:match|globalMatch)\s*\()"));
    static const QRegularExpression gramatyka(QStringLiteral(R"((?:\\d|0-9).*(?:\[[.,]{2}\]|\\\.\?|,\?|\[\+-\]|\[-\+\])|(?:\[[.,]{2}\]|\\\.\?|\[\+-\]|\[-\+\]).*(?:\\d|0-9))"));
    static const QRegularExpression wyrazenie(QStringLiteral(R"(\bQRegularExpression\s+([A-Za-z_]\w*)\s*[({])"));
    // the "*" of a tier's mark, as a character or a text of its own
    static const QRegularExpression gwiazdka(QStringLiteral(R"((?:'\*'|"\*"))"));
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
        // the file's locales by their names
        QSet<QString> lokale;
        for (auto it = QRegularExpression(QStringLiteral(R"(\bQLocale\s*&?\s+([A-Za-z_]\w*)\b)")).globalMatch(kod); it.hasNext();)
            lokale.insert(it.next().captured(1));
        for (auto it = konwersja.globalMatch(kod); it.hasNext();) {
            const auto m = it.next();
            const QString odbiorca = OdbiorcaKonwersji(kod, m.capturedStart());
            const QString argumenty = ArgumentyKonwersji(kod, m.capturedEnd() - 1);
            const bool zmiennoprzecinkowa = m.captured(1) == u"Double" || m.captured(1) == u"Float";
            // the standard library's and a locale's readings take a text whatever it holds
            if (m.captured(1).isEmpty()) {
                zapisz(m.capturedStart(), "a text read by the standard library");
                continue;
            }
            if (lokal.match(BezSlowaKluczowego(odbiorca)).hasMatch() || lokale.contains(BezSlowaKluczowego(odbiorca))) {
                zapisz(m.capturedStart(), "a text read by a locale");
                continue;
            }
            if (!data && (TekstKontrolkiW(p, odbiorca, m.capturedStart()) || TekstKontrolkiW(p, argumenty, m.capturedStart()))) {
                zapisz(m.capturedStart(), "a typed text read as a number");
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
                // a text returned with a point for its comma is the text a column keeps (a
                // position); read as a number anywhere, it is a typed text read
                // a comma made a point for a conversion to read: the text of a number a person
                // wrote, whatever holds it (no value the program stores keeps a decimal comma)
                if (m.captured(0).contains(QLatin1String("replace")) && CzytanyPoZamianie(kod, m.capturedEnd())) {
                    reczne << m.capturedStart();
                    continue;
                }
                if (m.captured(0).contains(QLatin1String("replace")) && WZwrocie(kod, m.capturedStart())) continue;
                if (TekstKontrolkiW(p, OdbiorcaKonwersji(kod, m.capturedStart()), m.capturedStart())) reczne << m.capturedStart();
            }
            for (auto it = szukanie.globalMatch(zLiteralami); it.hasNext();) {
                const auto m = it.next();
                if (wKodzie(m.capturedStart()) && TekstKontrolkiW(p, OdbiorcaKonwersji(kod, m.capturedStart()), m.capturedStart()))
                    reczne << m.capturedStart();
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
        // a tier's mark ("4*7,02"): made, shown and its count read by its own file alone
        if (rachunki && plik != QLatin1String("programmes/billing/znak_progu.cpp"))
            for (auto it = gwiazdka.globalMatch(zLiteralami); it.hasNext();)
                if (const qsizetype g = it.next().capturedStart(); wKodzie(g)) zapisz(g, "a tier's mark by hand");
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

// ---- Two functions of one name reading apart ------------------------------------------------
//
// A function that reads a number from a text does it by the grammars it names to the one
// reader, by the reader's functions it calls that name none (an amount's reader by its
// measure), by a conversion of its own (a locale's, the standard library's, a string's of a
// text it was given or made) and by what the program's functions it calls read by. Two of one
// name that other files reach (declared in a header), the members of classes apart, must read
// alike: the name says what the text is read as, and a box handed the other one would
// silently get another grammar. A file's own helpers and lambdas, which no other file calls,
// are the file's.

// The reader's functions that take a text, by their declarations in the reader's headers.
QSet<QString> FunkcjeCzytnika(const QString& korzen) {
    static const QRegularExpression deklaracja(QStringLiteral(R"(^[A-Za-z_][\w:<>, ]*[\s&*]([A-Za-z_]\w*)\s*\(\s*const\s+QString\s*&)"),
                                               QRegularExpression::MultilineOption);
    QSet<QString> f;
    for (const char* n : {"platform/liczby.h", "platform/kwoty.h"}) {
        QFile plik(QDir(korzen).filePath(QString::fromLatin1(n)));
        if (!plik.open(QIODevice::ReadOnly)) continue;
        const QString kod = tavrel::test::BezKomentarzyITekstow(QString::fromUtf8(plik.readAll()));
        for (auto it = deklaracja.globalMatch(kod); it.hasNext();) f.insert(it.next().captured(1));
    }
    return f;
}

// What the body of a definition reads a number by itself, as its signs: "Gramatyka::X" for a
// grammar named, a reader's function called without one, "a locale", "the standard library",
// "a string's conversion".
QSet<QString> CzytanieWlasne(const QString& cialo, const DefinicjaFunkcji& d, const QSet<QString>& czytnik) {
    static const QRegularExpression gramatyka(QStringLiteral(R"(\bGramatyka\s*::\s*(\w+))"));
    static const QRegularExpression wywolanie(QStringLiteral(R"((?<![\w.>:])([A-Za-z_]\w*)\s*\()"));
    static const QRegularExpression konwersja(QStringLiteral(
        R"((?:\.|->)\s*to(?:Double|Float|Int|UInt|Long|ULong|LongLong|ULongLong|Short|UShort)\s*\(|\bstd\s*::\s*sto(?:i|l|ll|ul|ull|f|d|ld)\s*\(|(?:(?<![\w:.>])|\bstd\s*::\s*)(?:ato[ifl]|atoll|strto(?:d|f|ld|l|ll|ul|ull|imax|umax))\s*\()"));
    static const QRegularExpression lokal(QStringLiteral(R"(^(?:(?:\w+\s*::\s*)*liczby\s*\(\s*\)|QLocale\s*(?:::\s*\w+\s*)?\([^()]*\)|QLocale\s*\{[^{}]*\})$)"));
    static const QRegularExpression tekstowa(QStringLiteral(R"(\b(?:QString|QStringView)\s*&?\s+([A-Za-z_]\w*)\s*[=({;])"));
    QSet<QString> z;
    for (auto it = gramatyka.globalMatch(cialo); it.hasNext();) z.insert(QStringLiteral("Gramatyka::") + it.next().captured(1));
    for (auto it = wywolanie.globalMatch(cialo); it.hasNext();) {
        const auto m = it.next();
        if (!czytnik.contains(m.captured(1))) continue;
        if (!ArgumentyKonwersji(cialo, m.capturedEnd() - 1).contains(QLatin1String("Gramatyka"))) z.insert(m.captured(1));
    }
    QStringList teksty;
    for (const auto& [miejsce, nazwa] : d.parametry) teksty << nazwa;
    for (auto it = tekstowa.globalMatch(cialo); it.hasNext();) teksty << it.next().captured(1);
    for (auto it = konwersja.globalMatch(cialo); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(0).startsWith(u'.') && !m.captured(0).startsWith(u'-')) {
            z.insert(QStringLiteral("the standard library"));
            continue;
        }
        const QString odbiorca = BezSlowaKluczowego(OdbiorcaKonwersji(cialo, m.capturedStart()));
        if (lokal.match(odbiorca).hasMatch() || QRegularExpression(QStringLiteral(R"(\bQLocale\s*&?\s+)") + QRegularExpression::escape(odbiorca) + QStringLiteral(R"(\b)")).match(cialo).hasMatch()) {
            z.insert(QStringLiteral("a locale"));
            continue;
        }
        const QString w = BezArgumentow(odbiorca);
        if (std::any_of(teksty.cbegin(), teksty.cend(), [&](const QString& t) { return MaNazwe(w, t, false); }))
            z.insert(QStringLiteral("a string's conversion"));
    }
    return z;
}

QString Znaki(const QSet<QString>& z) {
    QStringList l(z.cbegin(), z.cend());
    l.sort();
    return l.join(QStringLiteral(", "));
}

// The functions of one name, classes' members apart, that read a number otherwise than
// another of their name, as "path:line: name reads as path:line does not".
QStringList DwieGramatykiJednejNazwy(const QString& korzen) {
    static const QRegularExpression wlaczenie(QStringLiteral(R"(^\s*#\s*include\s*\x22([^\x22]+)\x22)"), QRegularExpression::MultilineOption);
    static const QRegularExpression wywolanie(QStringLiteral(R"((?<![\w.>:~])([A-Za-z_]\w*)\s*\()"));
    const QSet<QString> czytnik = FunkcjeCzytnika(korzen);
    struct Def {
        QString plik, nazwa, cialo;
        int wiersz;
        DefinicjaFunkcji d;
        QSet<QString> czyta;
        bool publiczna = false;  // declared in a header, so other files call it
    };
    QHash<QString, QString> kody;
    for (const auto& [sciezka, kod] : tavrel::test::KodProgramu(korzen)) kody.insert(sciezka, kod);
    QList<Def> defs;
    QHash<QString, QList<int>> poNazwie;
    QHash<QString, QSet<QString>> wlacza;  // a file's includes of the program's files
    static const QRegularExpression klasa(QStringLiteral(R"(\b(?:class|struct)\s+[A-Za-z_]\w*[^;{}()]*\{)"));
    const QDir baza(korzen);
    for (const auto& [sciezka, kod] : tavrel::test::KodProgramu(korzen)) {
        if (PlikCzytnikaLiczby(sciezka)) continue;
        QList<std::pair<qsizetype, qsizetype>> klasy;  // the bodies of the classes the file defines
        for (auto it = klasa.globalMatch(kod); it.hasNext();) {
            const qsizetype od = it.next().capturedEnd() - 1;
            klasy.append({od, Zamkniecie(kod, od)});
        }
        QFile f(baza.filePath(sciezka));
        const QString zrodlo = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        for (auto it = wlaczenie.globalMatch(zrodlo); it.hasNext();) wlacza[sciezka].insert(it.next().captured(1));
        for (DefinicjaFunkcji d : DefinicjeFunkcji(kod, 0)) {
            const QString cialo = kod.mid(d.od, d.koniec - d.od);
            // a member of a class of the file; a member's initialiser "ui(new …) {" before a body
            qsizetype p = kod.lastIndexOf(d.nazwa, d.od);
            while (p > 0 && kod[p - 1].isSpace()) --p;
            const bool inicjator = p > 0 && (kod[p - 1] == u',' || (kod[p - 1] == u':' && (p < 2 || kod[p - 2] != u':')));
            if (inicjator) continue;
            for (const auto& [od, koniec] : klasy) d.czlonek = d.czlonek || (!d.lambda && d.od > od && d.od < koniec);
            poNazwie[d.nazwa].append(int(defs.size()));
            const QString naglowek = sciezka.endsWith(QLatin1String(".cpp")) ? sciezka.chopped(4) + QStringLiteral(".h") : sciezka;
            const bool publiczna = !d.lambda && kody.contains(naglowek) && MaNazwe(kody.value(naglowek), d.nazwa, true);
            defs.append({sciezka, d.nazwa, cialo, tavrel::test::WierszKodu(kod, d.od), d, CzytanieWlasne(cialo, d, czytnik), publiczna});
        }
    }
    // what the functions they call read by: a call reaches a definition of its own file or of
    // a file it includes (the header of a source)
    const auto siega = [&](const Def& k, const Def& d) {
        if (k.plik == d.plik) return true;
        if (d.d.lambda) return false;
        QString naglowek = d.plik;
        if (naglowek.endsWith(QLatin1String(".cpp"))) naglowek = naglowek.chopped(4) + QStringLiteral(".h");
        return wlacza.value(k.plik).contains(naglowek) || wlacza.value(k.plik).contains(d.plik);
    };
    for (int runda = 0; runda < 4; ++runda) {
        bool zmiana = false;
        for (Def& k : defs) {
            for (auto it = wywolanie.globalMatch(k.cialo); it.hasNext();) {
                const QString n = it.next().captured(1);
                if (n == k.nazwa || SlowaKluczowe().contains(n)) continue;
                for (const int i : poNazwie.value(n)) {
                    const Def& d = defs[i];
                    if (d.czyta.isEmpty() || !siega(k, d)) continue;
                    const qsizetype przed = k.czyta.size();
                    k.czyta.unite(d.czyta);
                    zmiana = zmiana || k.czyta.size() != przed;
                }
            }
        }
        if (!zmiana) break;
    }
    QStringList znalezione;
    for (auto it = poNazwie.cbegin(); it != poNazwie.cend(); ++it) {
        QList<const Def*> czytajace;
        for (const int i : it.value())
            if (defs[i].publiczna && !defs[i].d.czlonek && !defs[i].czyta.isEmpty()) czytajace << &defs[i];
        for (const Def* a : czytajace)
            for (const Def* b : czytajace)
                if (a->plik != b->plik && a->czyta != b->czyta) {
                    znalezione << QStringLiteral("%1:%2: %3 reads a number by %4; %5:%6 by %7")
                                      .arg(a->plik).arg(a->wiersz).arg(a->nazwa, Znaki(a->czyta), b->plik).arg(b->wiersz).arg(Znaki(b->czyta));
                    break;
                }
    }
    std::sort(znalezione.begin(), znalezione.end());
    return znalezione;
}

}  // namespace

class JedenCzytnikLiczbyTest : public QObject {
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
            << "programmes/serology/F.cpp:2: a typed text read as a number";
        QTest::newRow("a list's text by the locale")
            << "dictionaries/F.cpp" << "double d = liczby().toDouble(ui->ComboCena->currentText());"
            << "dictionaries/F.cpp:1: a text read by a locale";
        QTest::newRow("a bill's box through its model")
            << "programmes/rabies/billing/r.cpp" << "const float s = QLocale().toFloat(m.tekst(QStringLiteral(\"TextStawka1\")));"
            << "programmes/rabies/billing/r.cpp:1: a text read by a locale";
        QTest::newRow("a text of the bills converted")
            << "programmes/billing/s.cpp" << "double kwota(const QString& t) {\n    return QString(t).replace(u',', u'.').toDouble();\n}"
            << "programmes/billing/s.cpp:2: a text read as a number\nprogrammes/billing/s.cpp:2: a number's text taken apart by hand";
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
        QTest::newRow("a tier mark's count cut at its star")
            << "programmes/billing/r.cpp"
            << "qint64 sztuk(const QString& t) {\n    const qsizetype gw = t.indexOf(u'*');\n    return gw < 0 ? 0 : t.left(gw).trimmed().toLongLong();\n}"
            << "programmes/billing/r.cpp:2: a tier's mark by hand";
        QTest::newRow("a tier mark made and shown by hand")
            << "programmes/vaccination/billing/s.cpp"
            << "QString f(qint64 n, const QString& s) { return QString::number(n) + QLatin1Char('*') + s; }\n"
               "QString g(const QString& z) { return ZamienZnak(z, QStringLiteral(\"*\"), QStringLiteral(\" x \")); }"
            << "programmes/vaccination/billing/s.cpp:1: a tier's mark by hand\nprogrammes/vaccination/billing/s.cpp:2: a tier's mark by hand";
        QTest::newRow("a star in a comment or in a query's text")
            << "programmes/billing/q.cpp" << "// the mark \"4*7,02\" read at its '*'\nconst QString sql = QStringLiteral(\"SELECT * FROM R\");" << "";
        QTest::newRow("the tier mark's own file")
            << "programmes/billing/znak_progu.cpp" << "qint64 f(const QString& t) { return t.indexOf(u'*'); }" << "";
        QTest::newRow("the one reader") << "programmes/billing/z.cpp" << "const auto k = m.kwota(QStringLiteral(\"TextRazem\"));" << "";
        QTest::newRow("the reader's own file")
            << "platform/kwoty.cpp" << "if (z == u',' && !przecinek) przecinek = true;\ndouble d = e->text().toDouble();" << "";
        QTest::newRow("a stored value")
            << "programmes/billing/w.cpp" << "Kwota z(const QVariant& v) {\n    const double d = v.toDouble(&ok);\n    return Kwota::zSurowej(qint64(r.value(0).toDouble()));\n}" << "";
        QTest::newRow("a list joined by commas")
            << "programmes/billing/l.cpp" << "const QString lista = kolumny.join(u',');\nif (lista.endsWith(u',')) lista.chop(1);" << "";
        QTest::newRow("a comma in a comment") << "programmes/billing/c.cpp" << "// t.indexOf(u',') finds the comma\nint x;" << "";
        QTest::newRow("an age outside the bills")
            << "programmes/common/p.cpp" << "double wiek(const QString& t) { return t.trimmed().toDouble(); }" << "";
        QTest::newRow("a label's number by Qt's whole-number conversion")
            << "programmes/asf/F.cpp" << "qint64 F::partia() const { return ui->LabPartia->text().trimmed().toLongLong(); }"
            << "programmes/asf/F.cpp:1: a typed text read as a number";
        QTest::newRow("a list's text kept in a variable")
            << "exports/r/F.cpp" << "void f() {\n    const QString runda = ui->ComboRunda->currentText().trimmed();\n    bool ok = false;\n    runda.toDouble(&ok);\n}"
            << "exports/r/F.cpp:4: a typed text read as a number";
        QTest::newRow("a variable of the same name in another block")
            << "exports/r/G.cpp" << "void f() {\n    const QString t = ui->TextNr->text();\n}\nint g(const QVariant& v) {\n    const QString t = v.toString();\n    return t.toInt();\n}" << "";
        QTest::newRow("a box's text through a lambda that returns it")
            << "dictionaries/F.cpp" << "void F::z() {\n    auto tekst = [&](const char* p) { return findChild<QLineEdit*>(p)->text(); };\n    const int n = tekst(\"TextNr\").toInt();\n}"
            << "dictionaries/F.cpp:3: a typed text read as a number";
        QTest::newRow("a locale's whole-number conversion of a box")
            << "plans/F.cpp" << "const int n = QLocale().toInt(ui->TextWiersze->text().trimmed());"
            << "plans/F.cpp:1: a text read by a locale";
        QTest::newRow("a box's comma made a point")
            << "dictionaries/P.cpp" << "void f() {\n    QString t = ui->TxtNr->text();\n    t.replace(u',', u'.');\n}"
            << "dictionaries/P.cpp:3: a number's text taken apart by hand";
        QTest::newRow("a box's text written back with a point")
            << "dictionaries/G.cpp" << "QString f() {\n    return ui->TxtGps->text().replace(u',', u'.');\n}" << "";
        QTest::newRow("and read as a number")
            << "dictionaries/G.cpp" << "QString g(const QString& t) { return QString(t).replace(u',', u'.'); }\ndouble f() {\n    return g(ui->TxtGps->text()).toDouble();\n}"
            << "dictionaries/G.cpp:3: a typed text read as a number";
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
        QTest::newRow("a stored value's texts")
            << "programmes/common/W.cpp" << "int f(const sql::Row& w, const QString& l) {\n    return w.value(0).toString().toInt() + w.text(3).toInt();\n}" << "";
        QTest::newRow("a file's field")
            << "programmes/common/W.cpp" << "int f(const sql::Row& w, const QString& l) {\n    return w.value(0).toString().toInt() + Pole(l, 3).toInt();\n}"
            << "programmes/common/W.cpp:2: a typed text read as a number";
        QTest::newRow("a file's field through a variable")
            << "plans/I.cpp" << "void f(const QString& linia) {\n    const QString t = PobierzPole(linia, 2, u';').trimmed();\n    const int n = t.toInt();\n}"
            << "plans/I.cpp:3: a typed text read as a number";
        QTest::newRow("a sheet's cell as text")
            << "plans/A.cpp" << "int f(const Sheet& a, int w) { return a.text(w, 3).trimmed().toInt(); }"
            << "plans/A.cpp:1: a typed text read as a number";
        QTest::newRow("a locale's reading of any text")
            << "core/L.cpp" << "double f(const sql::Row& w) {\n    const QLocale l = liczby();\n    return l.toDouble(w.text(3)) + QLocale::c().toDouble(w.text(4));\n}"
            << "core/L.cpp:3: a text read by a locale\ncore/L.cpp:3: a text read by a locale";
        QTest::newRow("the standard library's reading")
            << "core/S.cpp" << "double f(const std::string& s) { return std::stod(s) + std::strtod(s.c_str(), nullptr); }"
            << "core/S.cpp:1: a text read by the standard library\ncore/S.cpp:1: a text read by the standard library";
        QTest::newRow("a record's member given a box's text")
            << "programmes/common/D.cpp"
            << "D F::dane() const {\n    D d;\n    d.nr = ui->TextNr->text();\n    return d;\n}\nint numer(const D& d) { return d.nr.trimmed().toInt(); }"
            << "programmes/common/D.cpp:6: a typed text read as a number";
        QTest::newRow("another record's member of that name")
            << "programmes/common/E.cpp"
            << "D F::dane() const {\n    D d;\n    d.nr = ui->TextNr->text();\n    return d;\n}\nint numer(const E& e) { return e.nr.trimmed().toInt(); }" << "";
        QTest::newRow("a typed text searched for its comma")
            << "programmes/common/C.cpp" << "bool f() {\n    const QString t = ui->TextNr->text().trimmed();\n    return t.contains(u',');\n}"
            << "programmes/common/C.cpp:3: a number's text taken apart by hand";
        QTest::newRow("a member's call named as a lambda of the file")
            << "programmes/common/M.cpp"
            << "void f(const QString& l, O& o) {\n    auto pole = [&](int n) { return Pole(l, n); };\n    const qint64 a = o.zrodlo()->pole(QStringLiteral(\"X\")).toLongLong();\n    const int b = pole(3).toInt();\n}"
            << "programmes/common/M.cpp:4: a typed text read as a number";
        QTest::newRow("a stored value's comma made a point for a conversion")
            << "platform/sql/p.cpp" << "bool f(const QVariant& v) {\n    bool ok = false;\n    return v.toString().trimmed().replace(u',', u'.').toDouble(&ok) > 0;\n}"
            << "platform/sql/p.cpp:3: a number's text taken apart by hand";
        QTest::newRow("a variable's comma made a point, then converted")
            << "core/v.cpp" << "double f(QString t) {\n    t.replace(QLatin1Char(','), QLatin1Char('.'));\n    return t.toDouble();\n}"
            << "core/v.cpp:2: a number's text taken apart by hand";
        QTest::newRow("a stored value's comma made a point, no number read")
            << "core/w.cpp" << "QString f(const QVariant& v) {\n    QString t = v.toString();\n    t.replace(u',', u'.');\n    return t;\n}" << "";
        QTest::newRow("a variable of the environment read as a number")
            << "platform/e.cpp" << "int f() { return qEnvironmentVariable(\"X\").trimmed().toInt(); }"
            << "platform/e.cpp:1: a typed text read as a number";
        QTest::newRow("a setting or the environment through a lambda")
            << "platform/sql/u.cpp"
            << "void f() {\n    QSettings ust(QStringLiteral(\"T\"), QStringLiteral(\"t\"));\n    auto wartosc = [&](const char* z, const QString& k) {\n"
               "        const QString e = qEnvironmentVariable(z);\n        if (!e.isEmpty()) return e;\n        return ust.value(k).toString();\n    };\n"
               "    const double d = wartosc(\"W\", QStringLiteral(\"b/c\")).trimmed().toDouble();\n}"
            << "platform/sql/u.cpp:8: a typed text read as a number";
        QTest::newRow("a made settings object's value")
            << "platform/m.cpp" << "int f() { return QSettings().value(QStringLiteral(\"a/b\")).toInt(); }"
            << "platform/m.cpp:1: a typed text read as a number";
        QTest::newRow("another object's value")
            << "platform/n.cpp" << "int f(const sql::Row& w, const QHash<QString, QString>& h) { return w.value(0).toInt() + h.value(\"a\").toInt(); }" << "";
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

    // No two functions of one name read a number apart (the program's, classes' members aside).
    void jednaNazwaJednaGramatyka() {
        const QStringList z = DwieGramatykiJednejNazwy(tavrel::test::KatalogZrodel());
        QVERIFY2(z.isEmpty(), qPrintable(QStringLiteral("\nTwo functions of one name reading apart (%1):\n").arg(z.size()) + z.join(u'\n')));
    }

    void dwieGramatyki_data() {
        QTest::addColumn<QString>("pierwsza");
        QTest::addColumn<QString>("druga");
        QTest::addColumn<QString>("znalezione");  // empty: nothing
        QTest::newRow("the reader's two grammars")
            << "std::optional<double> Liczba(const QString& t) { return LiczbaWpisana(t, Gramatyka::ZWykladnikiemIKropka); }"
            << "std::optional<double> Liczba(const QString& t) { return LiczbaWpisana(t, Gramatyka::ZWykladnikiem); }"
            << "plans/a.cpp:1: Liczba reads a number by Gramatyka::ZWykladnikiemIKropka; programmes/b.cpp:1 by Gramatyka::ZWykladnikiem\n"
               "programmes/b.cpp:1: Liczba reads a number by Gramatyka::ZWykladnikiem; plans/a.cpp:1 by Gramatyka::ZWykladnikiemIKropka";
        QTest::newRow("a string's conversion and the reader")
            << "std::optional<double> Liczba(const QString& tekst) {\n    QString t = tekst.trimmed();\n    bool ok = false;\n    const double v = t.toDouble(&ok);\n    return ok ? std::optional<double>(v) : std::nullopt;\n}"
            << "std::optional<double> Liczba(const QString& t) { return LiczbaWpisana(t, Gramatyka::ZWykladnikiem); }"
            << "plans/a.cpp:1: Liczba reads a number by a string's conversion; programmes/b.cpp:1 by Gramatyka::ZWykladnikiem\n"
               "programmes/b.cpp:1: Liczba reads a number by Gramatyka::ZWykladnikiem; plans/a.cpp:1 by a string's conversion";
        QTest::newRow("a locale's reading through a helper")
            << "double pomoc(const QString& t) { return liczby().toDouble(t); }\ndouble liczba(const QString& t) { return pomoc(t); }"
            << "bool liczba(const QString& t) { return CzyLiczba(t, Gramatyka::ZWykladnikiem); }"
            << "plans/a.cpp:2: liczba reads a number by a locale; programmes/b.cpp:1 by Gramatyka::ZWykladnikiem\n"
               "programmes/b.cpp:1: liczba reads a number by Gramatyka::ZWykladnikiem; plans/a.cpp:2 by a locale";
        QTest::newRow("one grammar, two answers")
            << "bool liczba(const QString& t) { return LiczbaWpisana(t, Gramatyka::ZWykladnikiem).has_value(); }"
            << "bool liczba(const QString& t) { return !t.isEmpty() && CzyLiczba(t, Gramatyka::ZWykladnikiem); }" << "";
        QTest::newRow("one reads no number")
            << "QString wartosc(const QString& t) { return t.trimmed(); }"
            << "qint64 wartosc(const QString& t) { return CalkowitaWpisana(t, Gramatyka::Przecinkowa).value_or(0); }" << "";
        QTest::newRow("two classes' members")
            << "double A::liczba() const { return LiczbaWpisana(t_, Gramatyka::ZKropka).value_or(0); }"
            << "double B::liczba() const { return LiczbaWpisana(t_, Gramatyka::Przecinkowa).value_or(0); }" << "";
        QTest::newRow("a file's own helpers")
            << "namespace {\ndouble pomoc(const QString& t) { return LiczbaWpisana(t, Gramatyka::ZKropka).value_or(0); }\n}"
            << "namespace {\ndouble pomoc(const QString& t) { return LiczbaWpisana(t, Gramatyka::Przecinkowa).value_or(0); }\n}" << "";
    }
    void dwieGramatyki() {
        QFETCH(QString, pierwsza);
        QFETCH(QString, druga);
        QFETCH(QString, znalezione);
        QTemporaryDir d;
        // both declared in their headers, as other files call them (a file's own helpers are its own)
        const QByteArray naglowek = "#pragma once\nstd::optional<double> Liczba(const QString& t);\nbool liczba(const QString& t);\n"
                                    "QString wartosc(const QString& t);\nqint64 wartosc(const QString& t);\n";
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("plans/a.h"), naglowek));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("programmes/b.h"), naglowek));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("plans/a.cpp"), pierwsza.toUtf8() + "\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("programmes/b.cpp"), druga.toUtf8() + "\n"));
        QCOMPARE(DwieGramatykiJednejNazwy(d.path()), znalezione.isEmpty() ? QStringList{} : znalezione.split(u'\n'));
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
            << "exports/s/sprawozdania.cpp:4: a number's text taken apart by hand\nexports/s/sprawozdania.cpp:5: a typed text read as a number";
        QTest::newRow("through a second parameter and a helper")
            << "#include \"exports/s/sprawozdania.h\"\nQVariant pomoc(const QList<std::pair<int, int>>& l, const QString& t) { return LiczbaZPola(t); }\nvoid O::z() { pomoc(ui->Lista->lista(), e->text()); }"
            << "exports/s/sprawozdania.cpp:4: a number's text taken apart by hand\nexports/s/sprawozdania.cpp:5: a typed text read as a number";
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
                                               "    t.truncate(t.indexOf(u','));\n"
                                               "    return t.toDouble();\n"
                                               "}\n"));
        QVERIFY(tavrel::test::ZapiszPlikDrzewa(d.filePath("exports/s/okno.cpp"), okno.toUtf8() + "\n"));
        QCOMPARE(DrugieCzytniki(d.path()), znalezione.isEmpty() ? QStringList{} : znalezione.split(u'\n'));
    }
};

TAVREL_TEST(JedenCzytnikLiczbyTest)
#include "test_jeden_czytnik_liczby.moc"
