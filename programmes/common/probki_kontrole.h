// The checks a serology sample passes before it is written: first the values typed
// (sex, forbidden characters, pregnancy, ear tag, species and sex rules of the regions,
// lengths, numbers, tests and their combinations, age and the minimum ages of EBB and Br),
// then the identifiers against the month's database (ear tag in the herd seat, in the
// month and in the year, bar code, number in the herd, sample number) and the species and
// sex against the dictionaries. One ordered list of plain functions, each answering the
// refusal it makes; the sample window and the spreadsheet import both run it.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/probki_testy.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tavrel::wspolne {

// One sample as the entry frame (or an imported row) holds it: the texts as typed.
struct Probka {
    QString nrStado;
    QString nrProbki;
    QString kodKreskowy;
    QString nrKolczyka;
    QString gatunek;
    QString rasa;
    QString plec;
    QString masc;
    QString dataUr;
    QString wiek;
    QString wiekTyp;
    QString ciaza;
    QString uwagi;
    bool nieBadaj = false;
    Flagi badaj{};
};

// The species and sexes of the dictionaries, read once for a run of many samples (the
// import of a sheet); a list that could not be read is left empty and its checks read the
// dictionary themselves. Names compare as the dictionary compares them (letter case
// ignored, Polish letters included).
struct SlownikiProbki {
    std::optional<QStringList> gatunki;  // GATUNEK.NazGatunek
    std::optional<QStringList> plcie;    // PLEC.NazPlec
};
SlownikiProbki CzytajSlownikiProbki(const sql::Database& bazaStale);

// Where a sample is saved and what the save compares it with.
struct KontekstKontroliProbki {
    sql::Database baza;       // the month's serology database
    sql::Database bazaStale;  // the dictionaries
    QString kodPiw;           // the active district code
    QString partia;           // the batch number (LabPartia)
    QString partiaG;          // the herd seat's id (LabPartiaG)
    bool naUzdrowieniu = false;  // the batch is an examination on recovery (CheckNaUzdr)
    // The batch's flags and the herd seat's number as the batch window holds them.
    QString flagaNaUzdrowieniu, flagaPoPoronieniu, flagaWyjasniajace;
    QString nrGospod;
    QDate dataRobocza;        // its year is the year of the ear-tag check
    // A new sample, or an edited one with the identifiers its row had when the edit began.
    bool nowa = true;
    QString staryNrKolczyka, staryKodKreskowy, staryNrStado, staryNrProbki;
    // The window whose pointer shows the hourglass while earlier months are searched.
    QWidget* okno = nullptr;
    // The dictionaries read beforehand (an import); none: each check reads them.
    std::shared_ptr<const SlownikiProbki> slowniki;
};

// The question a check asks (check 24's, "KONTROLA POPRAWNOŚCI!", Yes/No with No the
// default) put to the clerk: Yes lets the save go on.
bool TakNaPytanie(const msg::Box& pytanie);

// A whole number of a sample's numbering (rounded as the database rounds a number into an
// Integer column); nothing when the text is not a number.
std::optional<qint64> NumerCalkowity(const QString& tekst);
// A whole number for a query (a text that is no number goes as it is and matches nothing).
QVariant NumerDoZapytania(const QString& tekst);

// Each check answers the program's one refusal (its number, box and control, the cursor put
// at the end of the control's text or its text selected), shown by PokazOdmowe; a question
// is a refusal whose box asks Yes/No.
using Kontrola = std::function<std::optional<Odmowa>(const Probka&, const KontekstKontroliProbki&)>;
// The 32 checks in their order (index 0 is check 1).
const QList<Kontrola>& Kontrole();

// The checks that a number is still free (the number in the herd seat, check 28, and the
// sample number in the batch, check 29), for the save to run again inside its transaction:
// another workstation may have stored either since SprawdzProbke.
std::optional<Odmowa> SprawdzNumeryProbki(const Probka& p, const KontekstKontroliProbki& k);

// Runs the checks in order and answers the first refusal. A question (check 24) is put
// through `pytaj`: Yes goes on, No ends with that question's refusal, its box already
// answered and so empty (only its control focused). Database errors of the lookups pass to
// the caller.
std::optional<Odmowa> SprawdzProbke(const Probka& p, const KontekstKontroliProbki& k,
                                    const std::function<bool(const msg::Box&)>& pytaj = TakNaPytanie);

// The field of the first of these holding "|" (the last in their order when several do),
// as the message names it: "Gatunek", "Nr kolczyka", "Rasa", "Pleć", "Maść", "Wiek",
// "Ciąża", "Uwaga".
std::optional<QString> PoleZeZnakiemNiedozwolonym(const Probka& p);

}  // namespace tavrel::wspolne
