/*
 * Checks and saves the hand edits of a plan's herd seats, working on plain values and database
 * rows without touching a window. SprawdzSiedzibe is meant to run before ZapiszSiedzibe, which
 * repeats just the test that another workstation can upset in between. Corrections of existing
 * rows, of the seat and of its information alike, go through sql::ZapiszPoprawke. The name
 * functions merely compute a proposal or a refusal, and storing it is left to the caller.
 */
#include "plans/edycja_planu.h"

#include "core/tekst.h"
#include "plans/plan.h"
#include "platform/data_wpisana.h"
#include "platform/sql/poprawki.h"
#include "platform/dateformat.h"

namespace tavrel::plany {

// The order is a contract: ZapiszSiedzibe pairs column i with field i, and SprawdzSiedzibe reads
// the number at 0, the surname at 2 and the locality at 5. A column put in the middle shifts those
// positions.
const QStringList& KolumnySiedziby() {
    static const QStringList k{"NR_STADA", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "POWIAT", "GMINA", "MIEJSCOWOSC",
                               "ULICA",    "POSESJA",              "LOKAL",            "KOD_POCZTOWY", "POCZTA"};
    return k;
}

std::optional<Odmowa> SprawdzSiedzibe(const sql::Database& stado, const QString& tabela, const DaneSiedziby& d,
                                      std::optional<qint64> id) {
    // value() gives an empty text beyond the end of the list, so a list that is too short is
    // refused as an unfilled field instead of being read out of bounds.
    const QString nr = d.pola.value(0);
    if (nr.isEmpty())
        return OdmowaInformacja(0, QStringLiteral("Wpisz numer siedziby stada!"), QStringLiteral("TextNR_STADA"));
    if (d.pola.value(2).isEmpty())
        return OdmowaInformacja(0, QStringLiteral("Wpisz nazwisko lub nazwę!"), QStringLiteral("TextNAZWISKOLUBNAZWA"));
    if (d.pola.value(5).isEmpty())
        return OdmowaZwykla(0, QStringLiteral("Wpisz miejscowość!"), QStringLiteral("TextMIEJSCOWOSC"));
    // A correction may keep its own number but not take another row's.
    if (ZnajdzSiedzibe(stado, tabela, nr, id))
        return OdmowaOstrzezenie(0, QStringLiteral("Nr siedziby stada: ") + nr + QStringLiteral(" już istnieje w bazie danych. Popraw!"),
                                 QStringLiteral("TextNR_STADA"), QStringLiteral("KONTROLA POPRAWNOŚCI"));
    // Asked for just when adding. A correction may leave the date empty, and ZapiszSiedzibe then
    // stores Null.
    if (!id && !DataPola(d.dataDodania))
        return OdmowaInformacja(0, QStringLiteral("Wybierz datę dodania siedziby stada do planu!"), QStringLiteral("ComDataDodania"));
    return std::nullopt;
}

qint64 ZapiszSiedzibe(const sql::Database& stado, const QString& tabela, const DaneSiedziby& d, std::optional<qint64> id) {
    QVariantMap v;
    for (int i = 0; i < KolumnySiedziby().size(); ++i) v.insert(KolumnySiedziby()[i], WartoscPolaTekstowego(d.pola.value(i)));
    // An emptied date still goes into the map as Null, so a correction can clear the stored one. A
    // text that is no date throws here, before the transaction opens, and nothing is written.
    if (d.dataDodania.isEmpty()) {
        v.insert(QStringLiteral("DataDodania"), QVariant());
    } else {
        const auto data = DataPola(d.dataDodania);
        if (!data) throw BladTypu();
        v.insert(QStringLiteral("DataDodania"), *data);
    }
    qint64 wynik = 0;
    stado.transaction([&] {
        // The number is checked again inside the write, so that two workstations adding
        // the same herd seat at once cannot both succeed.
        if (ZnajdzSiedzibe(stado, tabela, d.pola.value(0), id))
            throw Blad(nr::NiezgodnoscTypow, QStringLiteral("Nr siedziby stada już istnieje w bazie danych."));
        if (id) {
            // Compared with what the plan's list read: saved or deleted meanwhile at another
            // workstation, refused rather than overwritten.
            sql::ZapiszPoprawke(stado, tabela, *id, v);
            wynik = *id;
        } else {
            wynik = stado.insert(tabela, v);
        }
    });
    return wynik;
}

// Just the exact text "T" counts as a set mark; Null and any other text read as false.
InformacjeStada CzytajInformacje(const sql::Row& w) {
    InformacjeStada i;
    auto tak = [&](const char* p) { return w.text(QString::fromLatin1(p)) == QLatin1String("T"); };
    i.puste = tak("Puste");
    i.mlodeEBB = tak("MlodeEBB");
    i.mlodeBr = tak("MlodeBr");
    i.mlodeAuj = tak("MlodeAuj");
    const QDate d = DataZWartosci(w.value(QStringLiteral("PusteData")));
    i.pusteData = dataTekst(d);
    i.uwagi = w.text(QStringLiteral("Uwagi"));
    return i;
}

// The counterpart of CzytajInformacje: a cleared mark is stored as Null, which reads back as
// false. The date is converted before the write, so a wrong one throws with the row unchanged.
void ZapiszInformacje(const sql::Database& stado, const QString& tabela, qint64 id, const InformacjeStada& i) {
    auto tak = [](bool b) { return b ? QVariant(QStringLiteral("T")) : QVariant(); };
    QVariant data;
    if (!i.pusteData.trimmed().isEmpty()) {
        const auto d = DataPola(i.pusteData);
        if (!d) throw BladTypu();
        data = *d;
    }
    sql::ZapiszPoprawke(stado, tabela, id,
                        {{QStringLiteral("Puste"), tak(i.puste)},
                         {QStringLiteral("PusteData"), data},
                         {QStringLiteral("MlodeEBB"), tak(i.mlodeEBB)},
                         {QStringLiteral("MlodeBr"), tak(i.mlodeBr)},
                         {QStringLiteral("MlodeAuj"), tak(i.mlodeAuj)},
                         {QStringLiteral("Uwagi"), WartoscPolaTekstowego(i.uwagi.trimmed())}});
}

// "Alfa Beta Gamma" splits into "Alfa" and "Beta Gamma", whatever the number of blanks further on.
// With "NI" the first part is the surname; any other mode takes it as the first name.
PodzialNazwiska Rozdziel(const sql::Row& w, const QString& tryb) {
    PodzialNazwiska p;
    const QString rada = QStringLiteral("W celu uniknięcia błędnej interpretacji, popraw imię i nazwisko samodzielnie!");
    // The split fills this column, so a row that already holds something there is refused rather
    // than overwritten.
    if (!w.text(QStringLiteral("IMIELUBNAZWASKROCONA")).isEmpty()) {
        p.odmowa = QStringLiteral("Pole IMIELUBNAZWASKROCONA nie jest puste!\n") + rada;
        return p;
    }
    const QString nazwa = w.text(QStringLiteral("NAZWISKOLUBNAZWA"));
    const int spacja = nazwa.indexOf(QLatin1Char(' '));
    if (spacja < 0) {
        p.odmowa = QStringLiteral("Brak separatora spacji w polu NAZWISKOLUBNAZWA!\n") + rada;
        return p;
    }
    // mid() starts at the blank itself; trimming removes it together with any further blanks
    // around the two parts.
    const QString pierwsza = nazwa.left(spacja).trimmed(), druga = nazwa.mid(spacja).trimmed();
    if (tryb == QLatin1String("NI")) {
        p.nazwisko = pierwsza;
        p.imie = druga;
    } else {
        p.imie = pierwsza;
        p.nazwisko = druga;
    }
    return p;
}

// Needs just the first-name column filled, otherwise the swap would leave the row without a
// surname.
PodzialNazwiska Zamien(const sql::Row& w) {
    PodzialNazwiska p;
    if (w.text(QStringLiteral("IMIELUBNAZWASKROCONA")).isEmpty()) {
        p.odmowa = QStringLiteral("Pole IMIELUBNAZWASKROCONA jest puste!\nPopraw imię i nazwisko samodzielnie!");
        return p;
    }
    p.nazwisko = w.text(QStringLiteral("IMIELUBNAZWASKROCONA"));
    p.imie = w.text(QStringLiteral("NAZWISKOLUBNAZWA"));
    return p;
}

QString TekstWartosci(const QVariant& v, sql::Typ typ) {
    if (v.isNull()) return {};
    switch (typ) {
    case sql::Typ::Date:
        return dataTekstWartosci(v);
    case sql::Typ::Single:
    case sql::Typ::Double:
    // Fifteen significant digits hide the binary tail of a double: 0.1 + 0.2 comes out as "0,3"
    // and not 0,30000000000000004. QString::number writes a point whatever the system's locale, so
    // replacing it is enough.
    case sql::Typ::Currency: return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    default: return v.toString();
    }
}

}  // namespace tavrel::plany
