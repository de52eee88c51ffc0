/*
 * Loads herd seats into a species table from semicolon-separated text lines or from a worksheet.
 * Both ways match the header against KolumnyPlanu, stop if a required column is missing, index the
 * seats already stored by number, and then turn each row into a column map that zapiszSiedzibe
 * adds or writes over. All rows of one load share a transaction and that index, so a number
 * repeated in the source updates the row its first occurrence made. An end of the data or an
 * incomplete row is reported in the result and keeps the rows before it, while a value that cannot
 * be taken throws with its row number. The worksheet way can also add its counts to the stored
 * ones and read an age class.
 */
#include "plans/import_planu.h"

#include "core/tekst.h"
#include "core/worksheet.h"
#include "plans/kolumny_planu.h"
#include "plans/plan.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "platform/codepage.h"

#include <QHash>
#include <QMap>
#include <cmath>

namespace tavrel::plany {

using sql::Database;

namespace {

// The header fields looked at, positions 0 to 25; a column further to the right is not recognised.
constexpr int PolaNaglowka = 26;

// Field n of a line, with the same position for header and data; a Null from PobierzPole becomes
// an empty text, so callers need to test for emptiness alone.
QString pole(const QString& linia, int n) { return ZamienNull(PobierzPole(linia, n, QLatin1Char(';')), QString()).toString(); }

// The whole number a count reads as: nothing for no number and for one no whole number
// holds ("1e19"), both taken as the count's missing number.
std::optional<qint64> Calkowita(const QString& tekst) { return CalkowitaWpisana(tekst, Gramatyka::ZWykladnikiemIKropka); }

// The 16-bit sum of the ages where the count is not a number; an age that is not a number
// cannot be added.
int sumaWieku(const QStringList& wieki) {
    // Empty ages are skipped, so with none filled the result is 0, which the callers take as no
    // count at all. "3", "" and "4" give 7.
    int s = 0;
    for (const QString& w : wieki) {
        if (w.isEmpty()) continue;
        const auto z = Calkowita(w);
        if (!z) throw BladTypu();
        // Each age is tested before the addition and the sum after it, so s itself cannot
        // overflow. 20000 and 20000 both fit in 16 bits, but their sum of 40000 throws.
        if (!W16Bitach(double(*z))) throw BladPrzepelnienia();
        s += int(*z);
        if (!W16Bitach(s)) throw BladPrzepelnienia();
    }
    return s;
}

// The key under which the database takes two herd numbers for the same one.
QString klucz(const QString& nr) { return nr.toCaseFolded(); }

// The herd seats the table holds, by number: the first in plan order answers, as a lookup
// of the whole table (whatever locality the window shows) would.
QHash<QString, qint64> siedzibyTabeli(const Database& stado, const QString& tabela) {
    QHash<QString, qint64> siedziby;
    for (const sql::Row& r : stado.select(QStringLiteral("SELECT %1, NR_STADA FROM %2 ORDER BY %3, %4")
                                              .arg(stado.idSelect(), Database::q(tabela), KolejnoscPlanu(), stado.id()))) {
        // Rows with a Null number stay out of the index, as no line could refer to them.
        const QString nr = r.text(QStringLiteral("NR_STADA"));
        if (!r.value(QStringLiteral("NR_STADA")).isNull() && !siedziby.contains(klucz(nr)))
            siedziby.insert(klucz(nr), r.value(sql::Wiersz).toLongLong());
    }
    return siedziby;
}

// Adds the row or writes over the herd seat with its number.
void zapiszSiedzibe(const Database& stado, const QString& tabela, QHash<QString, qint64>& siedziby, const QVariantMap& zapis) {
    // A newly inserted number enters the index at once, which turns its next occurrence in the
    // same source into an update. Columns absent from zapis are not passed to the write, whereas a
    // Null value in it is passed as such.
    const QString nr = zapis.value(QStringLiteral("NR_STADA")).toString();
    if (const auto it = siedziby.constFind(klucz(nr)); it != siedziby.constEnd()) stado.update(tabela, *it, zapis);
    else siedziby.insert(klucz(nr), stado.insert(tabela, zapis));
}

}  // namespace

// The last match in the list wins: a header with both LICZBA_BYDLA and LICZBA_SWIN gives SWINIE.
// Without a match the default comes back.
QString GatunekNaglowka(const QString& naglowek, const QString& domyslna) {
    QString g = domyslna;
    const QList<QPair<const char*, const char*>> nazwy{
        {"LICZBA_BYDLA", "BYDLO"}, {"LICZBA_KOZ", "KOZY"}, {"LICZBA_OWIEC", "OWCE"}, {"LICZBA_SWIN", "SWINIE"}};
    for (const auto& [kolumna, tabela] : nazwy)
        if (naglowek.contains(QLatin1String(kolumna))) g = QLatin1String(tabela);
    return g;
}

// Rows are written to tabela whatever the header says; the species read from the header goes back
// in tabelaPliku for the caller to compare.
WynikImportu ImportujLinie(const Database& stado, const QString& tabela, const QStringList& linie,
                           const std::function<void(int)>& postep) {
    WynikImportu w;
    // The header is not counted, and an empty file gives 0 rather than -1.
    w.linie = qMax(0, int(linie.size()) - 1);
    w.tabelaPliku = tabela;
    if (linie.isEmpty()) {
        w.koniec = WynikImportu::Koniec::PustyPlik;
        return w;
    }
    const QList<KolumnaPlanu>& tabelaKolumn = KolumnyPlanu();
    // -1 marks a column the header does not have; its value stays empty in each line.
    QList<int> pozycja(tabelaKolumn.size(), -1);
    {
        if (postep) postep(0);
        const QString naglowek = linie.first().trimmed();
        if (naglowek.isEmpty()) {
            w.koniec = WynikImportu::Koniec::PustaLinia;
            return w;
        }
        // The added separators make every position scanned below exist, so a short header yields
        // empty names there.
        const QString pelny = naglowek + QString(30, QLatin1Char(';'));
        for (int p = 0; p < PolaNaglowka; ++p) {
            const int k = KolumnaNaglowka(pole(pelny, p).toUpper(), false);
            if (k >= 0) pozycja[k] = p;  // a later position of the same column wins
        }
        for (const QString& wymagana : KolumnyWymagane())
            if (pozycja[KolumnaNaglowka(wymagana, false)] < 0) {
                w.koniec = WynikImportu::Koniec::BrakKolumn;
                return w;
            }
        w.tabelaPliku = GatunekNaglowka(naglowek, tabela);
    }

    const int kNr = KolumnaNaglowka(QStringLiteral("NR_STADA"), false);
    const QList<int> kWymagane{kNr, KolumnaNaglowka(QStringLiteral("IMIELUBNAZWASKROCONA"), false),
                               KolumnaNaglowka(QStringLiteral("NAZWISKOLUBNAZWA"), false),
                               KolumnaNaglowka(QStringLiteral("MIEJSCOWOSC"), false)};
    const QList<int> kWieki{KolumnaNaglowka(QStringLiteral("WIEK_6T_12M"), false),
                            KolumnaNaglowka(QStringLiteral("WIEK_12_24M"), false),
                            KolumnaNaglowka(QStringLiteral("WIEK_POW_24M"), false)};

    stado.transaction([&] {
        QHash<QString, qint64> siedziby = siedzibyTabeli(stado, tabela);

        for (int i = 1; i < linie.size(); ++i) {
            if (postep) postep(i);
            const QString przycieta = linie[i].trimmed();
            // A blank line ends the reading normally, and the lines before it stay loaded. Its
            // number is noted just when text follows further down: a blank fifth line with data
            // under it gives 5, while blank lines closing the file note nothing.
            if (przycieta.isEmpty()) {
                w.koniec = WynikImportu::Koniec::PustaLinia;
                for (int j = i + 1; j < linie.size() && !w.pustaLinia; ++j)
                    if (!linie[j].trimmed().isEmpty()) w.pustaLinia = i + 1;
                return;
            }
            // Lets a line lack up to ten fields at its end; they read as empty.
            const QString linia = przycieta + QString(10, QLatin1Char(';'));
            QStringList surowe(tabelaKolumn.size());
            for (int k = 0; k < tabelaKolumn.size(); ++k)
                if (pozycja[k] >= 0) surowe[k] = pole(linia, pozycja[k]);
            // Trims texts and the Uzdrowienie column alone; the other kinds get the field as it
            // stands in the file.
            auto wartosc = [&](int k) {
                const KolumnaPlanu& c = tabelaKolumn[k];
                return c.zapis == Zapis::Tekst || c.zapis == Zapis::Uzdrowienie ? surowe[k].trimmed() : surowe[k];
            };
            // A line with all four identifying fields empty, such as one of bare semicolons, ends
            // the reading. One that lacks just the number is noted and skipped, and the reading
            // goes on.
            bool puste = true;
            for (int k : kWymagane) puste = puste && wartosc(k).isEmpty();
            if (puste) {
                w.koniec = WynikImportu::Koniec::NiepelnaLinia;
                return;
            }
            // A herd seat is known by its number alone: a line without one is no herd seat.
            if (wartosc(kNr).isEmpty()) {
                w.bezNumeru << i + 1;
                continue;
            }

            try {
                QVariantMap zapis;
                for (int k = 0; k < tabelaKolumn.size(); ++k) {
                    const KolumnaPlanu& c = tabelaKolumn[k];
                    const QString v = wartosc(k);
                    switch (c.zapis) {
                    // A length of 0 means no limit; longer texts are cut to the column's length.
                    case Zapis::Tekst: zapis.insert(c.kolumna, WartoscPolaTekstowego(c.dlugosc > 0 ? v.left(c.dlugosc) : v)); break;
                    case Zapis::Liczba:
                        // The typed count wins. Without one the ages are added up: ages 2 and 3
                        // give 5. A sum of 0 leaves the column out of the map, and an age that is
                        // no number throws here, though with a valid count it is simply omitted.
                        if (const auto n = Calkowita(v)) {
                            zapis.insert(c.kolumna, *n);
                        } else {
                            QStringList wieki;
                            for (int kw : kWieki) wieki << wartosc(kw);
                            const int s = sumaWieku(wieki);
                            if (s > 0) zapis.insert(c.kolumna, s);
                        }
                        break;
                    case Zapis::Wiek:
                        if (const auto n = Calkowita(v)) zapis.insert(c.kolumna, *n);
                        break;
                    case Zapis::Flaga:
                        // Any other text leaves the mark out of the map, so an update does not
                        // carry it. The Uzdrowienie column differs: there anything but "T" is
                        // written as Null.
                        if (pozycja[k] >= 0 && v == QLatin1String("T")) zapis.insert(c.kolumna, QStringLiteral("T"));
                        break;
                    case Zapis::Data: {
                        // A date that cannot be read is stored as Null and does not stop the load.
                        const auto d = v.isEmpty() ? std::nullopt : CzytajDate(v);
                        zapis.insert(c.kolumna, d ? QVariant(*d) : QVariant());
                        break;
                    }
                    case Zapis::Uzdrowienie:
                        zapis.insert(c.kolumna, v == QLatin1String("T") ? QVariant(QStringLiteral("T")) : QVariant());
                        break;
                    case Zapis::Numer:
                        if (!c.nazwy.isEmpty()) zapis.insert(c.kolumna, v.isEmpty() ? QVariant() : QVariant(v));
                        break;
                    case Zapis::Uwagi: break;  // not a column of the text file
                    }
                }

                zapiszSiedzibe(stado, tabela, siedziby, zapis);
            } catch (const Blad& b) {
                throw BladWiersza(i + 1, b);
            }
            ++w.zapisane;
        }
    });
    return w;
}

// Three answers: no value for an unknown text, an empty text for the youngest class, which has no
// column, and otherwise the age column. The match is exact, brackets included, and two classes can
// share a column.
std::optional<QString> GrupaWieku(const QString& wiek) {
    static const QList<QPair<QString, QString>> klasy{
        {QStringLiteral("(0-6 tygodni>"), QString()},
        {QStringLiteral("(6 tygodni - 6 miesiecy>"), QStringLiteral("WIEK_6T_12M")},
        {QStringLiteral("(6 miesiecy - 12 miesiecy>"), QStringLiteral("WIEK_6T_12M")},
        {QStringLiteral("(12 miesiecy - 24 miesiace>"), QStringLiteral("WIEK_12_24M")},
        {QStringLiteral("(24 miesiace - 30 miesiecy>"), QStringLiteral("WIEK_POW_24M")},
        {QStringLiteral("powyzej 30 miesiecy"), QStringLiteral("WIEK_POW_24M")}};
    for (const auto& [tekst, grupa] : klasy)
        if (tekst == wiek) return grupa;
    return std::nullopt;
}

// wiersze is the number of data rows under the header, and a negative one means there is no
// header. With sumuj the counts are added to those stored, without it they replace them.
WynikArkusza ImportujArkusz(const Database& stado, const QString& tabela, const spreadsheet::Sheet& arkusz, int wiersze,
                            bool sumuj, const std::function<void(int)>& postep) {
    WynikArkusza w;
    if (wiersze < 0) {
        w.koniec = WynikArkusza::Koniec::BrakNaglowka;
        return w;
    }
    // A date column's cell holding a date with an hour reads as its day.
    auto komorka = [&](int r, int c, bool data = false) {
        // Spreadsheets use a leading apostrophe to mark a cell as text, so "'0123" must read as
        // "0123" to match the stored number.
        QString t = (data ? arkusz.dateText(r, c) : arkusz.text(r, c)).trimmed();
        if (t.startsWith(QLatin1Char('\''))) t.remove(0, 1);
        return t;
    };
    // Header: not trimmed, a leading apostrophe removed, upper case.
    const QList<KolumnaPlanu>& tabelaKolumn = KolumnyPlanu();
    // Sheet columns count from 1, so 0 can stand for a column not found.
    QList<int> kolumna(tabelaKolumn.size(), 0);
    int kolumnaWieku = 0;
    if (postep) postep(0);
    for (int c = 1; c <= 30; ++c) {
        QString n = arkusz.text(1, c);
        if (n.startsWith(QLatin1Char('\''))) n.remove(0, 1);
        n = n.toUpper();
        // WIEK is kept apart because it names an age class to be translated by GrupaWieku, not a
        // column to be stored.
        if (n == QLatin1String("WIEK")) kolumnaWieku = c;
        else if (const int k = KolumnaNaglowka(n, true); k >= 0) kolumna[k] = c;
    }
    for (const QString& wymagana : KolumnyWymagane())
        if (kolumna[KolumnaNaglowka(wymagana, true)] == 0) {
            w.koniec = WynikArkusza::Koniec::BrakKolumn;
            return w;
        }
    auto indeks = [](const char* k) { return KolumnaNaglowka(QString::fromLatin1(k), true); };
    const int kNr = indeks("NR_STADA"), kImie = indeks("IMIELUBNAZWASKROCONA"), kNazwisko = indeks("NAZWISKOLUBNAZWA"),
              kMiejscowosc = indeks("MIEJSCOWOSC"), kLiczba = indeks("LICZBA");
    const QStringList grupy{QStringLiteral("WIEK_6T_12M"), QStringLiteral("WIEK_12_24M"), QStringLiteral("WIEK_POW_24M")};

    stado.transaction([&] {
        QHash<QString, qint64> siedziby = siedzibyTabeli(stado, tabela);
        // Row 1 is the header: with wiersze = 3 the rows 2, 3 and 4 are read and the progress
        // reports 1, 2 and 3.
        for (int r = 2; r <= wiersze + 1; ++r) {
            if (postep) postep(r - 1);
            QStringList v(tabelaKolumn.size());
            for (int k = 0; k < tabelaKolumn.size(); ++k)
                if (kolumna[k] > 0) v[k] = komorka(r, kolumna[k], tabelaKolumn[k].zapis == Zapis::Data);
            // Four empty key cells mean the end of the data. The row is noted just when the sheet
            // has further rows below it.
            if (v[kNr].isEmpty() && v[kImie].isEmpty() && v[kNazwisko].isEmpty() && v[kMiejscowosc].isEmpty()) {
                w.koniec = WynikArkusza::Koniec::KoniecDanych;
                if (r < arkusz.rowCount()) w.zatrzymanyWiersz = r;
                return;
            }
            // Stricter than the text lines: a row without a number ends the reading here instead
            // of being skipped. The first name may be missing.
            if (v[kNr].isEmpty() || v[kNazwisko].isEmpty() || v[kMiejscowosc].isEmpty()) {
                w.koniec = WynikArkusza::Koniec::Niepelny;
                return;
            }
            try {
                // The age class gives the row's count to one age group; an explicit age column
                // replaces what the class gave.
                QMap<QString, QString> wiek;
                if (kolumnaWieku > 0) {
                    const QString tekst = komorka(r, kolumnaWieku);
                    // A row with LICZBA 12 and the class "(12 miesiecy - 24 miesiace>" gets 12 in
                    // WIEK_12_24M. A known class without a group adds nothing.
                    if (const auto grupa = GrupaWieku(tekst)) {
                        if (!grupa->isEmpty()) wiek.insert(*grupa, v[kLiczba]);
                    } else {
                        // An unknown class is collected for the caller, and the row is loaded all
                        // the same.
                        w.bezKryterium << tekst;
                    }
                }
                // An age column present in the sheet overrides the class even where its cell is
                // empty.
                for (const QString& gr : grupy) {
                    const int k = indeks(gr.toLatin1().constData());
                    if (kolumna[k] > 0) wiek.insert(gr, v[k]);
                }

                const auto it = siedziby.constFind(klucz(v[kNr]));
                // Read afresh for each row, so repeated numbers build on one another: with sumuj,
                // a stored 5 followed by rows of 3 and 4 becomes 8 and then 12. Without it the
                // last row's 4 remains.
                const std::optional<sql::Row> stary =
                    it == siedziby.constEnd() ? std::nullopt
                                              : stado.first(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(Database::q(tabela), stado.id()), {*it});
                // A new seat, or a stored Null, counts as 0 in the sum.
                auto zapisany = [&](const QString& k) { return stary ? stary->value(k).toLongLong() : 0; };

                QVariantMap zapis;
                for (int k = 0; k < tabelaKolumn.size(); ++k) {
                    const KolumnaPlanu& c = tabelaKolumn[k];
                    switch (c.zapis) {
                    case Zapis::Tekst: zapis.insert(c.kolumna, WartoscPolaTekstowego(c.dlugosc > 0 ? v[k].left(c.dlugosc) : v[k])); break;
                    case Zapis::Flaga:
                        if (v[k] == QLatin1String("T")) zapis.insert(c.kolumna, QStringLiteral("T"));
                        break;
                    case Zapis::Data: {
                        const auto d = v[k].isEmpty() ? std::nullopt : CzytajDate(v[k]);
                        zapis.insert(c.kolumna, d ? QVariant(*d) : QVariant());
                        break;
                    }
                    case Zapis::Uzdrowienie:
                        zapis.insert(c.kolumna, v[k] == QLatin1String("T") ? QVariant(QStringLiteral("T")) : QVariant());
                        break;
                    case Zapis::Numer:
                    case Zapis::Uwagi:
                        // An empty cell leaves these columns out of the map, while the text lines
                        // write an empty Numer as Null.
                        if (!v[k].isEmpty()) zapis.insert(c.kolumna, v[k]);
                        break;
                    case Zapis::Liczba:
                    case Zapis::Wiek: break;  // below
                    }
                }
                // An age group without a readable number is left out of the map, not written as 0.
                for (const QString& gr : grupy)
                    if (const auto n = Calkowita(wiek.value(gr)))
                        zapis.insert(gr, *n + (sumuj ? zapisany(gr) : 0));
                if (const auto c = Calkowita(v[kLiczba])) {
                    zapis.insert(QStringLiteral("LICZBA"), *c + (sumuj ? zapisany(QStringLiteral("LICZBA")) : 0));
                } else {
                    // Sums the ages of this row alone and adds the stored count afterwards: ages 2
                    // and 3 on a stored 10 give 15 with sumuj and 5 without.
                    const int s = sumaWieku({wiek.value(grupy[0]), wiek.value(grupy[1]), wiek.value(grupy[2])});
                    if (s > 0) zapis.insert(QStringLiteral("LICZBA"), s + (sumuj ? zapisany(QStringLiteral("LICZBA")) : 0));
                }
                zapiszSiedzibe(stado, tabela, siedziby, zapis);
            } catch (const Blad& b) {
                throw BladWiersza(r, b);
            }
            ++w.zapisane;
        }
        // The row count ended the reading at the first empty cell of column A.
        if (wiersze + 2 <= arkusz.rowCount()) {
            // Reached when the loop ran through all counted rows without an early return. With
            // wiersze = 3 in a sheet of 9 rows, row 5 is noted as the place where the reading
            // stopped.
            w.zatrzymanyWiersz = wiersze + 2;
            w.pustaPierwszaKomorka = true;
        }
    });
    return w;
}

WynikImportu ImportujPlikTekstowy(const Database& stado, const QString& tabela, const QString& sciezka,
                                  const std::function<void(int)>& postep) {
    // The whole file is read and decoded from code page 1250 before the transaction opens, so a
    // failure in reading it leaves the table untouched.
    return ImportujLinie(stado, tabela, cp1250::readLines(sciezka), postep);
}

}  // namespace tavrel::plany
