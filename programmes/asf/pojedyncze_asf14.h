// The rules of the register of single ASF samples (wild boar shot or found dead, pigs
// sampled alive or dead): the four kinds and their texts, the record's binding to the
// sample frame, the frame's tests in their order, the save with the ear-tag warning and
// the renumbering of a taken number (checked and written in one transaction), the sample
// file for the laboratory, the reading of the laboratory's result file by sample
// identifier (one transaction per file) and the composition of the sample's protocol and
// cover letter in the work table. Everything here is callable without the window.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/report/report.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/common/probka_pojedyncza.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace tavrel::asf {

// One kind of single sample: the kind list's item, its table, the kind code the window
// shows, the register title and the identifier's last part.
struct RodzajProbkiAsf {
    QString pozycja;   // "ODSTRZELONY"
    QString tabela;    // "ASFDO"
    QString kodAsf;    // "ASF DO"
    QString tytul;     // "AFRYKAŃSKI POMÓR ŚWIŃ - DZIK"
    QString dpdo;      // "DO", "DP" or "" (pigs)
    QString rodzina;   // the family's first table: "ASFDO" or "ASFSZ"
};
const QList<RodzajProbkiAsf>& RodzajeProbekAsf();
// The kind of a list item, in capitals or in lower case exactly; nothing for any other text.
const RodzajProbkiAsf* RodzajZPozycji(const QString& tekst);
const RodzajProbkiAsf* RodzajZTabeli(const QString& tabela);
// The kinds of the family opened on `tabela` ("ASFDO" wild boar, "ASFSZ" pigs).
QList<const RodzajProbkiAsf*> RodzajeRodziny(const QString& tabela);
// The two-character kind code of a kind code caption ("ASF SŻ" gives "SŻ").
QString KodRodzaju(const QString& labAsf);

// The zones the save accepts besides the empty text, and the zone list (empty first item
// and the three it offers).
const QStringList& StrefyProbkiPojedynczej();
const QStringList& ListaStrefProbki();

// The record's fields with their controls and file positions (both post-mortem columns).
const QList<wspolne::PolePojedynczej>& PolaProbkiAsf();
// The fields the frame reads and fills for a kind: the post-mortem box feeds
// ZmianyAnatomopatologiczne for a dead pig (ASFSP) and ZmianySekcyjne for the others.
QList<wspolne::PolePojedynczej> PolaRamkiAsf(const QString& tabela);

// The register's lookups: the district offices' towns in order, the town of a district
// code and the code of a town (empty when the office is missing), a sample's row by its
// identity, and the ASF laboratory's address of the institution record.
QStringList MiastaPowiatow(const sql::Database& stale);
QString MiastoPowiatu(const sql::Database& stale, const QString& kodPiw);
QString KodPowiatu(const sql::Database& stale, const QString& miasto);
std::optional<sql::Row> WierszProbkiAsf(const sql::Database& baza, const QString& tabela, qint64 id);
QString MailLaboratoriumAsf(const sql::Database& stale);

// The frame's tests in their order, on the controls' texts by objectName; the first that
// fails, as its refusal: its message in the information box ("INFORMACJA") or the plain
// one, and the control to focus. A number above 32767 fails like a text that is no number.
std::optional<Odmowa> SprawdzProbke(const std::function<QString(const QString&)>& tekst);

// What a save wrote: the row's identity, its number and the ear-tag warning (empty: none).
struct ZapisProbkiAsf {
    qint64 id = -1;
    int nr = 0;
    QString ostrzezenie;
};
// Writes the frame's values into `tabela`: a new row (`nowa`) or the row `id`. The number
// (`nrTekst`, trimmed) is checked only for a new sample or a changed number (compared as
// numbers): another row with the same non-empty ear tag gives the warning, and a number
// another row holds becomes the table's highest + 1 (Blad 6 past 32767). The checks and
// the write are one transaction.
ZapisProbkiAsf ZapiszProbkeAsf(const sql::Database& baza, const QString& tabela, QVariantMap wartosci,
                               const QString& nrTekst, bool nowa, const QString& poprzedniNr, qint64 id);
// The ear-tag warning box ("UWAGA!", exclamation).
void PokazOstrzezenieKolczyka(const QString& tekst);

// The sample file: "ASF-<KodPIW>-<KodRok>-<kind code>-<NrProbki>" (no extension).
QString NazwaPlikuProbkiAsf(const sql::Row& r, const QString& kod);
// Its two lines: "[ASF][PROBKA][DZIK]|<kind code>|" and the 82 fields each followed by "|".
wymiana::Linie LiniePlikuProbkiAsf(const sql::Row& r, const QString& kod);
// The first value holding "|", named by the sample and its column; such a file is refused.
std::optional<wymiana::NiedozwolonySeparator> SeparatorProbkiAsf(const sql::Row& r);
// "ASF-DZIKI, Powiat: <Powiat>, data pobrania: <DataPobr>, nr próbki: <NrProbki>".
QString TematProbkiAsf(const sql::Row& r);
// The indexes the save's searches and the result import read by (number, ear tag) on the
// four kind tables; a table the file lacks is left alone.
void IndeksyProbekAsf(const sql::Database& baza);

// The mail's recipient: the ASF laboratory's address trimmed; when it is empty, the
// district's fallback (district codes beginning "14": the voivodeship laboratory of the
// setting asf/mail_lab_14; others: the placeholder), after the box asking for the address.
QString AdresatProbkiAsf(const QString& adres, const QString& kodPiw);

// How the reading of a result file ended (the kit's reader by sample identifier).
using WynikiProbekAsf = wspolne::WynikiPoIdentyfikatorze;
// The "[WynikPartiaASF]" layout as this register reads it: PCR (14) and ELISA (15) of the
// sample line, the report's number (14) and date (11) of the header.
const wspolne::UkladWynikowProbek& UkladWynikowAsf();
// Reads the file into the kind's table (the kit's reader by sample identifier, the kind
// code being the last two characters of `kodAsf`).
WynikiProbekAsf WczytajWynikiProbekAsf(const sql::Database& baza, const QStringList& linie, const QString& tabela,
                                       const QString& kodAsf, const QString& kodPiw, const QString& rok);
// The refusal's box; nothing for Wczytano.
void PokazWynikiProbekAsf(const WynikiProbekAsf& w);

// The sample's printout: the rows of `tabela` with the number copied into the work table
// ProbkaASF14 of `robot` (emptied first; one transaction), the first with its composed texts
// (protocol or cover letter); the report of the template. Errors (Blad) go to the caller,
// so a failed copy prints nothing.
report::Report PrzygotujDrukProbkiAsf(const sql::Database& program, const sql::Database& robot,
                                      const sql::Database& stale, const QString& tabela, qint64 nrProbki, bool pismo);
// The composed texts of a copied row (its values by column) for the kind.
QVariantMap TekstyProtokoluAsf(const QVariantMap& w, const QString& tabela, const std::optional<sql::Row>& piw);
QVariantMap TekstyPismaAsf(const QVariantMap& w, const QString& tabela, const std::optional<sql::Row>& piw);

}  // namespace tavrel::asf
