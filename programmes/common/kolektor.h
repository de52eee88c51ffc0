// The data-collector file (*.SER): a veterinarian's sampling recorded outside the
// program. Each "[Partia]" line (district, veterinarian's number, sampling date) starts a
// new batch, each "[PartiaG]" line (herd number, remarks) a herd seat of it, and every
// other line is an animal (ear tag, species, sex code, breed, colour, birth date, age and
// its unit, pregnancy, the EBB, Br and BrOK marks, bar code).
//
// The import is planned first (nothing written, the registers only read), so that a
// refusal part way leaves the month as it was, and then written as one transaction with
// its numbers taken inside it.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/probki_testy.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tavrel::wspolne {

// The programme whose collector file is read: serology's animals are those asking the EBB
// or Br test (fields 9, 10); tuberculosis's those with the tuberculin mark (field 11), its
// batch line adds the kind of test and the reading date (fields 4, 5) and its animal line
// the skin folds and the oedema code (fields 14 to 18).
enum class RodzajKolektora { Serologia, Gruzlica };

// The herd number as the collector import stores it: one shorter than 13 characters that
// does not begin with "0" gets a "0" in front.
QString NrGospodKolektora(const QString& nr);
// The duplicate scan's view of a collector file: the ear tag in field 0, the "0" rule, the
// reading ending only at a line empty as read, the animals without an EBB or Br mark left
// out.
wspolne::UkladDuplikatow UkladDuplikatowKolektora(RodzajKolektora rodzaj = RodzajKolektora::Serologia);

// The tuberculin readings of an animal line (tuberculosis only), as the file gives them
// (the oedema as its code).
struct OdczytKolektora {
    QString obrzek, przedB, przedA, poB, poA;
};

struct ZwierzeKolektora {
    QVariantMap badanie;  // the Badanie columns but the herd seat and the two numbers
    Flagi flagi{};
    OdczytKolektora odczyt;
    int wiersz = 0;  // the file's line (from 1)
};
struct SiedzibaKolektora {
    QString nrGospod, uwagi, wlasciciel, miejscowosc, nrPosesja;
    QList<ZwierzeKolektora> zwierzeta;
};
struct PartiaKolektora {
    QString powiat, lecznica, lekarz, dataPobr;
    QString badaj, dataOdczytu;  // tuberculosis: "1", "2" or "3"; a valid date or empty
    QList<SiedzibaKolektora> siedziby;
};
struct PlanKolektora {
    enum PowodOdmowy { Brak, Miesiac, Powiat };
    QList<PartiaKolektora> partie;
    QList<msg::Box> komunikaty;  // in the order of the file
    PowodOdmowy odmowa = Brak;
    PartiaKolektora odrzucona;   // the refused batch's header values
    QString miesiacOdrzucony;    // the refused batch's two-digit month
    bool przeczytane = false;    // a batch header or herd-seat line was handled
};
// Plans the import of the lines: `stale` holds Lekarz and Gospodarstwo, `rejestr` the
// year's herd register (opened only when a herd-seat line needs it). Errors (a text where
// a date or number is expected, a register that cannot be opened, an animal before its
// batch's first herd seat) raise wymiana::OdmowaPoOstrzezeniach naming the file's line,
// with the warnings gathered before it.
PlanKolektora PlanujKolektor(const QStringList& linie, const QString& kodAktywny, const QDate& robocza,
                             const sql::Database& stale, const QString& rejestr,
                             RodzajKolektora rodzaj = RodzajKolektora::Serologia);

struct ZapisKolektora {
    qint64 partia = -1, partiaG = -1;  // the last batch and herd seat written
    QStringList istniejace;            // result rows that existed
};
// Writes the planned batches, herd seats, samples and empty result rows as one transaction.
ZapisKolektora ZapiszKolektor(const sql::Database& baza, const PlanKolektora& plan);

}  // namespace tavrel::wspolne
