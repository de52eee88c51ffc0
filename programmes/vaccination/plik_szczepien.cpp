/*
 * Writes vaccination records to the lines of an exchange file and reads such lines back into the
 * month's tables. Two column layouts, one for a record's header line and one for its number lines,
 * serve both directions, so a change to either alters what is written and what can be read. The
 * import cuts the file into blocks of one header with its number lines, asks about herd seats
 * already present and stores the accepted blocks in one transaction. The file names, the subject
 * and the question texts are built here too.
 */
#include "programmes/vaccination/plik_szczepien.h"

#include "core/exchange/komunikaty.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "programmes/common/partie.h"
#include "programmes/common/zrodlo_danych.h"

#include <QHash>

namespace tavrel::szczepienia {

using wspolne::PoleUkladu;
using wspolne::RegulaPola;

namespace {

PoleUkladu tekst(const char* k, bool przyciete = false) { return {QString::fromLatin1(k), RegulaPola::Tekst, false, przyciete}; }
PoleUkladu liczba(const char* k) { return {QString::fromLatin1(k), RegulaPola::Cala}; }

// The import stops at a record of another month; the transaction is rolled back by it.
struct InnyMiesiac {};

}  // namespace

// A working date in March 2024 gives the ending "[M][202403]". The beginning is the constant by
// which the import splits a file into records.
QString ZnacznikMiesiaca(const QDate& robocza) {
    return ZnacznikSzczepien + QStringLiteral("[M][") + robocza.toString(QStringLiteral("yyyyMM")) + u']';
}

// The order of the entries is the order of the fields in the file. The import reads them from
// field 1 on, and also takes the district, the date and the herd number directly from fields 1, 2
// and 5, so moving one of those three needs the same change there.
const QList<PoleUkladu>& UkladNaglowka() {
    static const QList<PoleUkladu> u = [] {
        QList<PoleUkladu> l{tekst("POWIAT", true),
                            {QStringLiteral("DataSzczep"), RegulaPola::Data},
                            tekst("LECZNICA"),
                            tekst("LEKARZ"),
                            tekst("NrGospod", true),
                            tekst("Wlasciciel", true),
                            tekst("MiejscowoscPobr", true),
                            tekst("NrPosesja", true),
                            {QStringLiteral("MiejscowoscPobr1"), RegulaPola::Pomijane},
                            {QStringLiteral("NrPosesja1"), RegulaPola::Pomijane},
                            tekst("Gmina"),
                            tekst("NazPowiat"),
                            tekst("Status"),
                            {QStringLiteral("BadanieNr"), RegulaPola::Niepusty},
                            liczba("SzczepienieNr"),
                            tekst("Rodzaj"),
                            liczba("Ogolem"),
                            liczba("Zaszczepiono")};
        // These columns stand in the middle of the line: one more in KolumnyIlosci shifts every
        // field after it, and files written before no longer fit.
        for (const QString& k : KolumnyIlosci()) l.append({k, RegulaPola::Cala});
        l << tekst("SzczepionkaNazwa") << tekst("SzczepionkaSeria") << tekst("SzczepionkaData") << liczba("SzczepionkaZuzyto")
          << tekst("Uwagi") << PoleUkladu{QStringLiteral("Czystopis"), RegulaPola::Niepusty} << PoleUkladu{} << PoleUkladu{}
          << PoleUkladu{};
        return l;
    }();
    return u;
}

// Read from field 0, as number lines are written with an empty marker. The import sets Partia
// itself, from the number given to the header above them.
const QList<PoleUkladu>& UkladNumeru() {
    static const QList<PoleUkladu> u{{QStringLiteral("Partia"), RegulaPola::Pomijane},
                                     tekst("Typ"),
                                     {QStringLiteral("Lp"), RegulaPola::Calkowita16},
                                     tekst("Nr")};
    return u;
}

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LinieSzczepien(const QList<Szczepienie>& rekordy,
                                                                         const QString& znacznik) {
    wymiana::Linie linie;
    // Room for a header and four number lines per record; it is only a capacity, and longer
    // records still fit.
    linie.reserve(rekordy.size() * 5);
    for (const Szczepienie& s : rekordy) {
        const QString wiersz = QStringLiteral("partia nr ") + s.partia.text(QStringLiteral("Partia"));
        // The first refused value ends the export: the caller gets the refusal alone, with the
        // record named by wiersz, and no partial list.
        if (auto n = wspolne::DopiszLinieZlecenia(linie, znacznik, wspolne::WartosciUkladu(s.partia, UkladNaglowka()),
                                                  UkladNaglowka(), wiersz))
            return *n;
        // The number lines must follow their header directly, since they carry no marker of their
        // own.
        for (const sql::Row& r : s.numery)
            if (auto n = wspolne::DopiszLinieZlecenia(linie, {}, wspolne::WartosciUkladu(r, UkladNumeru()), UkladNumeru(),
                                                      wiersz + QStringLiteral(", numer")))
                return *n;
    }
    return linie;
}

// Batch 7 on 5 March 2024 gives "Szczepienia_Partia7_20240305_PIW", then the district and the
// version.
QString NazwaPlikuPartii(const QString& partia, const QDate& robocza, const QString& powiat, const QString& wersja) {
    return QStringLiteral("Szczepienia_Partia") + partia + u'_' + robocza.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("_PIW") + powiat + wersja;
}

// Here the day comes first, as in "SzczepieniaDzien05_03_2024PIW", so these names do not sort by
// date as the batch names do.
QString NazwaPlikuDnia(const QDate& dzien, const QString& kodPiw, const QString& wersja) {
    return QStringLiteral("SzczepieniaDzien") + dzien.toString(QStringLiteral("dd_MM_yyyy")) + QStringLiteral("PIW") + kodPiw + wersja;
}

QString NazwaPlikuMiesiaca(const QDate& robocza, const QString& kodPiw, const QString& wersja) {
    return QStringLiteral("SzczepieniaMiesiac") + robocza.toString(QStringLiteral("MM_yyyy")) + QStringLiteral("PIW") + kodPiw + wersja;
}

QString TematPliku(const QString& powiat, const QString& przyrostek) {
    return QStringLiteral("Szczepienia-Powiat: ") + powiat + przyrostek;
}

// The values are matched to the members by position, here and where the import adds a herd seat,
// so the order of the struct's members matters to both.
IstniejacaSiedziba ZWiersza(const sql::Row& r) {
    return {r.text(QStringLiteral("NrGospod")),        r.text(QStringLiteral("Wlasciciel")),
            r.text(QStringLiteral("MiejscowoscPobr")), r.text(QStringLiteral("NrPosesja")),
            r.text(QStringLiteral("Partia")),          wspolne::TekstWartosci(r.value(QStringLiteral("DataSzczep")), sql::Typ::Date)};
}

namespace {
QString poczatekPytania(const IstniejacaSiedziba& s) {
    return QStringLiteral("Nr siedziby stada: ") + s.nrGospod + QStringLiteral(" (") + s.wlasciciel + QStringLiteral(", ") +
           s.miejscowosc + u' ' + s.nrPosesja + QStringLiteral(")\njuż istnieje w partii nr:  ") + s.partia +
           QStringLiteral(", z datą szczepienia:  ") + s.dataSzczep + u'\n';
}
}  // namespace

// NIE to this question ends the whole search, while in PytanieWczytania it leaves out one herd
// seat; the two are not interchangeable.
QString PytanieAnalizy(const IstniejacaSiedziba& s) {
    return poczatekPytania(s) + QStringLiteral("Czy szukać dalej istniejących pozycji?\n"
                                               "Wciśnięcie TAK rozpocznie szukanie następnej istniejącej pozycji! \n"
                                               "Wciśnięcie NIE spowoduje przerwanie procesu wczytywania pliku!");
}

QString PytanieWczytania(const IstniejacaSiedziba& s) {
    return poczatekPytania(s) +
           QStringLiteral("Czy wczytać dane tej siedziby stada?\n"
                          "Wciśnięcie TAK pozwoli na zapisanie danych pomimo wcześniejszego ich wystąpienia oraz rozpocznie "
                          "szukanie następnej istniejącej pozycji! \n"
                          "Wciśnięcie NIE spowoduje pominięcie tej siedziby stada i kontynuację wczytywania dalszej części pliku!");
}

// pytaj is called unchecked at a repeated herd seat, so it must be set; innyPowiat may be empty
// and only informs, as the import goes on after it returns. Both run while the transaction is
// open.
WynikWczytania WczytajSzczepienia(const sql::Database& program, const QStringList& linie, const QString& kodAktywny,
                                  const QDate& robocza, const std::function<bool(const IstniejacaSiedziba&)>& pytaj,
                                  const std::function<void(const QString&)>& innyPowiat) {
    const wspolne::BlokiPliku plik = wspolne::PodzielNaBloki(linie, ZnacznikSzczepien);
    WynikWczytania w;
    try {
        program.transaction([&] {
            // The month's herd seats, each with its first record; the records stored by this
            // run join them.
            QHash<QString, IstniejacaSiedziba> siedziby;
            for (const sql::Row& r : program.select(QStringLiteral("SELECT * FROM Partia ORDER BY ") + program.id())) {
                const QString k = r.text(QStringLiteral("NrGospod"));
                if (!siedziby.contains(k)) siedziby.insert(k, ZWiersza(r));
            }
            // Read once and then counted up after each stored record, so a skipped block uses no
            // number: with 15 proposed and the second of three blocks declined, the stored ones
            // get 15 and 16.
            qint64 nr = wspolne::ProponowanyNrPartii(program);
            QList<QVariantMap> numery;
            for (const wspolne::BlokRekordu& b : plik.bloki) {
                const QString& l = b.naglowek;
                const QString tekstDaty = wspolne::PoleLinii(l, 2).trimmed();
                const auto data = CzytajDate(tekstDaty);
                if (!data)
                    throw wymiana::BladWiersza(Blad(nr::NiezgodnoscTypow, QStringLiteral("data szczepienia \"") + tekstDaty +
                                                                               QStringLiteral("\" nie jest datą")),
                                               b.wiersz, 3);
                // Until a record is stored the month is refused before the district is looked
                // at; after one, the district's box comes first.
                const auto miesiac = [&] {
                    if (wymiana::TenSamMiesiac(*data, robocza)) return;
                    w.innyMiesiac = data->toString(QStringLiteral("MM"));
                    throw InnyMiesiac{};
                };
                if (w.zapisane == 0) miesiac();
                const QString powiat = wspolne::PoleLinii(l, 1).trimmed();
                if (powiat != kodAktywny && innyPowiat) innyPowiat(powiat);
                // For the first stored record this repeats a check already passed; it decides only
                // for the blocks after it.
                miesiac();
                const QString nrGospod = wspolne::PoleLinii(l, 5).trimmed();
                // Declining skips the header and its number lines together, before the remaining
                // fields are converted.
                if (const auto it = siedziby.constFind(nrGospod); it != siedziby.constEnd() && !pytaj(*it)) continue;

                QVariantMap v = wspolne::WartosciLinii(l, UkladNaglowka(), 1, b.wiersz);
                const QString runda = v.value(QStringLiteral("BadanieNr")).toString();
                // Another value, such as "4" or "m", does not refuse the record: the column is
                // taken out of the insert. Czystopis is treated the same way unless it is exactly
                // "T".
                if (!QStringList{"1", "2", "3", "M"}.contains(runda)) v.remove(QStringLiteral("BadanieNr"));
                if (v.value(QStringLiteral("Czystopis")).toString() != QLatin1String("T")) v.remove(QStringLiteral("Czystopis"));
                v.insert(QStringLiteral("Partia"), nr);
                w.ostatniId = wymiana::WPolu(b.wiersz, 0, [&] { return program.insert(QStringLiteral("Partia"), v); });
                w.ostatniNr = QString::number(nr);
                ++w.zapisane;
                // A repeat accepted by the user does not replace the entry, so a later question
                // still names the first record of the herd seat.
                if (!siedziby.contains(nrGospod))
                    siedziby.insert(nrGospod, {nrGospod, v.value(QStringLiteral("Wlasciciel")).toString(),
                                               v.value(QStringLiteral("MiejscowoscPobr")).toString(),
                                               v.value(QStringLiteral("NrPosesja")).toString(), QString::number(nr),
                                               dataTekst(*data)});
                for (const auto& [wiersz, linia] : b.linie) {
                    QVariantMap n = wspolne::WartosciLinii(linia, UkladNumeru(), 0, wiersz);
                    // A number line without a value for Lp fails the whole import, including the
                    // records already inserted.
                    if (!n.contains(QStringLiteral("Lp")))
                        throw wymiana::BladWiersza(BladTypu(), wiersz, 3);
                    n.insert(QStringLiteral("Partia"), nr);
                    numery.append(n);
                }
                ++nr;
            }
            // The number lines of all accepted blocks are written together at the end, each
            // already holding the number of its record.
            program.insertAll(QStringLiteral("Badanie"), numery);
        });
    } catch (const InnyMiesiac&) {
        // The rollback has removed the inserted records, so the result must not count them;
        // innyMiesiac stays set and tells the caller which month stopped the import, for example
        // "04". Other errors pass through to the caller without a result.
        w.zapisane = 0;
        w.ostatniId = -1;
        w.ostatniNr.clear();
    }
    return w;
}

}  // namespace tavrel::szczepienia
