/*
 * Ties the general batch-file writer, the duplicate scan and the readers to this programme's
 * markers, field layouts and result description. For orders, LiniePlikuPartiiCsf and
 * WczytajPlikPartiiCsf take the herd and sample fields from the same layout functions, so what is
 * written can be read back. For results, OpisWynikowCsf feeds both the sample-row layout and the
 * reading of a whole file. Database, lines and batch number come in with each call, and the
 * layouts are built once.
 */
#include "programmes/csf/wymiana_csf.h"

#include "core/tekst.h"
#include "core/exchange/komunikaty.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/pigs/pliki_partii_swin.h"
#include "programmes/common/pigs/uklad_swin.h"
#include "programmes/common/pigs/wyniki_swin.h"

namespace tavrel::csf {

namespace {
using R = wspolne::RegulaPola;
const QString NazwaProgramu = QStringLiteral("CSF");
}  // namespace

const QList<PoleUkladu>& UkladNaglowkaCsf() {
    static const QList<PoleUkladu> u = [] {
        QList<PoleUkladu> l = wspolne::PolaTekstowe(
            {"Powiat", "IlProbek", "Lecznica", "Lekarz", "KODKRAJ", "NazTkanka", "DataPobr", "Uwagi", "NaUzdrowieniu"});
        // The place in the list is the field number, counted from 1 because the marker is not
        // listed: the nine names above are fields 1 to 9, this skipped entry is 10, Oznaczenie 11,
        // the next skipped one 12 and CSF 13. Dropping a skipped entry would shift the fields
        // after it and break the exchange with other files.
        l << PoleUkladu{QString(), R::Pomijane} << PoleUkladu{QStringLiteral("Oznaczenie")}
          << PoleUkladu{QString(), R::Pomijane} << PoleUkladu{QStringLiteral("CSF")};
        return l;
    }();
    return u;
}

const QList<PoleUkladu>& UkladSiedzibyCsf() { return wspolne::UkladSiedzibySwin(); }

const QList<PoleUkladu>& UkladProbkiCsf() { return wspolne::UkladProbkiSwin(); }

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiCsf(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby) {
    // The header line adds up to its 17 fields as the marker, the 13 fields of the layout and 3
    // empty ones.
    static const wspolne::UkladPlikuPartii u{ZnacznikPartiiCsf, UkladNaglowkaCsf(), UkladSiedzibyCsf(), UkladProbkiCsf(),
                                             3, 0};
    return wspolne::LiniePlikuPartii(baza, partia, siedziby, u);
}

QString NazwaPlikuPartiiCsf(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja) {
    return wspolne::NazwaPlikuPartii(NazwaProgramu, powiat, robocza, partia, wersja);
}

QString TematPlikuPartiiCsf(const sql::Row& partia) { return wspolne::TematPlikuPartii(NazwaProgramu, partia); }

int NaglowekPlikuCsf(const QStringList& linie) { return wspolne::NaglowekPliku(linie, ZnacznikPartiiCsf); }

// 13 is the last field of UkladNaglowkaCsf(), the animals. The batch window's file side sets the
// same number in ostatniePoleNaglowka, so a longer header has to change the layout and both
// numbers together.
NaglowekPartiiCsf CzytajNaglowekPartiiCsf(const QString& linia) { return wspolne::CzytajNaglowekPartiiSwin(linia, 13); }

msg::Box StaraWersjaNaglowkaCsf() { return wspolne::StaraWersjaNaglowkaSwin(); }

wspolne::WczytanaPartia WczytajPlikPartiiCsf(const sql::Database& baza, const QStringList& linie, qint64 partia) {
    // Only what is the same for every file is kept here; the database, the lines and the batch go
    // in as arguments, so one description serves all calls.
    static const wspolne::OpisPlikuPartii opis = [] {
        wspolne::OpisPlikuPartii o;
        o.znacznikPartii = ZnacznikPartiiCsf;
        o.separatory = 10;
        o.siedziba = UkladSiedzibyCsf();
        o.probka = UkladProbkiCsf();
        return o;
    }();
    // The batch exists already: no district, month or plan date of the file is compared.
    return wspolne::WczytajPlikPartii(baza, linie, partia, QDate(), QString(), QDate(), opis);
}

const wspolne::UkladDuplikatow& UkladDuplikatowCsf() {
    static const wspolne::UkladDuplikatow u = wspolne::UkladKodowKreskowych(ZnacznikPartiiCsf, 8);
    return u;
}

wspolne::UkladWynikowWProbkach UkladWynikowCsf(bool woj16, qint64 wybranaPartia) {
    // Returned by value, unlike the order-file layouts, because it depends on the voivodeship and
    // the chosen batch of this call.
    return wspolne::UkladWynikowSwin(OpisWynikowCsf(), woj16, wybranaPartia);
}

NaglowekWynikowCsf CzytajNaglowekWynikowCsf(const QString& linia) { return wspolne::CzytajNaglowekWynikowPartii(linia); }

QVariantMap ZmianyPartiiPoWynikachCsf(bool komplet, const NaglowekWynikowCsf& n, const QDate& dzis) {
    // Works out column values only: no database is passed in, so writing them to the batch row is
    // left to the caller.
    return wspolne::ZmianyPartiiPoWynikachSwin(komplet, n, dzis);
}

bool KompletWynikowCsf(const sql::Database& baza, qint64 partia) { return wspolne::KompletWynikowSwin(baza, partia); }

QList<qint64> WczytajWynikiCsf(const sql::Database& baza, const QStringList& linie, const QString& kodPiw,
                               const QDate& robocza, qint64 wybranaPartia, const QDate& dzis) {
    // robocza and dzis are different dates of the same type, so the compiler would not notice them
    // exchanged. dzis is the one a completed batch receives as its results date.
    return wspolne::WczytajWynikiSwin(OpisWynikowCsf(), baza, linie, kodPiw, robocza, wybranaPartia, dzis);
}

const wspolne::OpisWynikowSwin& OpisWynikowCsf() {
    // One description for every call, so UkladWynikowCsf and WczytajWynikiCsf go by the same
    // marker.
    static const wspolne::OpisWynikowSwin o{ZnacznikWynikowCsf, 15, {}};
    return o;
}

}  // namespace tavrel::csf
