// Rules of the rabies batches (rows of Partia in the year's rabies database, one per
// submission of a shot wild animal) and of their samples (Badanie rows hanging on the batch
// by Partia), apart from the batch window: the frames' fixed lists, the twelve refusals of
// the batch save and the seven of the sample save in their fixed order, the proposals, the
// GPS rule and the writes, which check the batch or sample number again inside their
// transaction so that two workstations cannot store one number twice.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace tavrel::wscieklizna {


// The batch frame's lists, in list order.
QStringList MaterialyWsc();        // an empty entry first
QStringList PlanyPobieraniaWsc();
QString ProceduraPobieraniaWsc();  // the one entry, also the box's initial text
QStringList RodzajeBadanWsc();
// The sample frame's lists: species, sexes, age classes, remark hints (also the batch's).
QString GatunekWsc();
QStringList PlciWsc();
QStringList WiekWsc();
QStringList PodpowiedziUwagWsc();

// What the batch frame holds when "&Zapisz" is pressed (texts as typed).
struct DanePartiiWsc {
    QString nr, iloscProbek, powiat, nadsylajacy, miejscowosc, gmina, obwod, idZwierzecia, mysliwyNazwisko,
        mysliwyAdres, dataOdstrz, dataDoPIW, tkanka, nrPisPrzew, plan, procedura, rodzajBadan, uwagi;
};
// Refusals 1 to 11 of the batch save, tried in their order (Odmowa::numer is the check's
// number): the first that applies, or nothing. The twelfth (the number taken) is the write's.
std::optional<Odmowa> SprawdzPartieWsc(const DanePartiiWsc& d);
// Writes the batch: a new row (`edytowany` empty: the number, a 16-bit whole number or Blad
// 6, checked and inserted in one transaction) or the row being edited (its number kept). A
// number already held comes back as refusal 12 with nothing written.
struct WynikPartiiWsc {
    std::optional<Odmowa> odmowa;
    qint64 id = -1;
};
WynikPartiiWsc ZapiszPartieWsc(const sql::Database& program, const DanePartiiWsc& d, std::optional<qint64> edytowany);

// One sample as the frame holds it (texts as typed).
struct ProbkaWsc {
    QString nrProbki, gatunek, plec, wiek, szerokosc, dlugosc, uwagi;
};
// The number a new sample of batch `partia` is offered: its highest + 1; 1 with none or
// when the highest is below 1.
qint64 ProponowanyNrProbkiWsc(const sql::Database& baza, qint64 partia);
// A GPS box after the save: every ";" becomes ","; stored: every "," of that a ".".
QString GpsWPolu(const QString& tekst);
QString GpsDoZapisu(const QString& tekst);
// Refusals 1 to 6 of the sample save in their order; the seventh (the number held by
// another sample of the batch) is the write's.
std::optional<Odmowa> SprawdzProbkeWsc(const ProbkaWsc& p);
// Writes the sample into batch `partia` (a new row, or the row `edytowany` whose number was
// `staryNr` as the edit began). The number is compared with the batch's samples as a whole
// number, for a new sample and for an edit whose trimmed number differs from `staryNr` as
// text, inside the write; a number that is no 16-bit whole number is a Blad.
struct WynikProbkiWsc {
    std::optional<Odmowa> odmowa;
    qint64 id = -1;
};
WynikProbkiWsc ZapiszProbkeWsc(const sql::Database& baza, qint64 partia, const ProbkaWsc& p,
                               std::optional<qint64> edytowany, const QString& staryNr);

}  // namespace tavrel::wscieklizna
