// The search for a programme's batches across the month databases of the working year, by
// the herd seat (herd number, owner, sampling date) or by a sample's identifier (the ear
// tag in serology, the bar code in Aujeszky), matched by its beginning. Each month file
// that exists is opened on a connection of its own and only read.
#pragma once
#include "platform/desktop/okna/odmowa.h"

#include <QDate>
#include <functional>
#include <optional>

namespace tavrel::wspolne {

// What a programme's search reads: its month files, the sample field and how a hit by
// that field is introduced in the question.
struct RodzajSzukania {
    QString prefiks;       // of the month files: "Ser", "Auj"
    QString poleProbki;    // the Badanie column matched by its beginning
    QString podpisProbki;  // "Nr kolczyka: ", "Kod kreskowy: "
    QString kolumnaDaty = QStringLiteral("DataPobr");      // the batch's date in Partia
    QString kolumnaSiedziby = QStringLiteral("PartiaG");   // Badanie's link to its herd seat
    bool pominNieczytelne = false;  // a month file that cannot be read (but held by another) is passed over
};
inline const RodzajSzukania SzukanieSerologii{QStringLiteral("Ser"), QStringLiteral("NrKolczyka"),
                                              QStringLiteral("Nr kolczyka: ")};
inline const RodzajSzukania SzukanieAujeszky{QStringLiteral("Auj"), QStringLiteral("KodKreskowy"),
                                             QStringLiteral("Kod kreskowy: ")};
// Tuberculosis: the test date, and animals linked to their herd seat through Partia.
inline const RodzajSzukania SzukanieGruzlicy{QStringLiteral("G"), QStringLiteral("NrKolczyka"), QStringLiteral("Nr kolczyka: "),
                                             QStringLiteral("DataBadania"), QStringLiteral("Partia")};

struct KryteriaSzukania {
    QString nrGosp;      // TextNrGosp: NrGospod equal to the text as typed
    QString wlasciciel;  // TextWlascicielS: Wlasciciel beginning with the text
    QString nrKolczyka;  // TextNrKolczykaS: the sample field beginning with the text
    QString data;        // LabelDataPobrFrS: the batch's sampling date, dd.MM.yyyy
};

// The refusals before anything is searched: all four criteria empty ("Wprowadź parametr
// szukania!"), or no sample criterion and neither herd number nor owner beyond blanks
// ("Wpisz parametry szukania!"); the focus goes to the herd-number box.
std::optional<Odmowa> SprawdzKryteria(const KryteriaSzukania& k);
// The notice shown when the sample criterion is filled.
msg::Box UwagaKolczyka();

struct Trafienie {
    int miesiac = 0;        // of the file it was found in
    bool kolczyk = false;   // found by the sample criterion
    qint64 partia = 0;      // the herd seat's batch
    qint64 partiaG = 0;
    QString nrGospod;
    QString wlasciciel;
    QDate dataPobr;         // the batch's sampling date (may be missing)
};
// The hit question (Yes: search on; No: stop here).
msg::Box PytanieTrafienia(const Trafienie& t, const KryteriaSzukania& k,
                          const RodzajSzukania& rodzaj = SzukanieSerologii);
// The date whose month decides where a stop lies: the chosen date in a herd-seat search
// with a date, else the batch's sampling date.
QDate DataTrafienia(const Trafienie& t, const KryteriaSzukania& k);
// The end message of a search walked to its end (or of a stop at a sample hit of
// another month): "Nie znaleziono [więcej ]pozycji o zadanym kryterium!".
msg::Box KoniecSzukania(bool pokazano);

struct WynikSzukania {
    std::optional<Trafienie> zatrzymane;  // the hit the operator stopped at
    bool pokazano = false;                // a hit was offered
};
// Walks the months of `rok` from December to January in the district `kodPiw`; each hit is
// offered to `dalej`, which answers whether to search on. A sample whose herd seat, or a
// herd seat whose batch, is no longer in its file is passed over.
WynikSzukania SzukajPartii(const RodzajSzukania& rodzaj, const KryteriaSzukania& k, const QString& kodPiw, int rok,
                           const std::function<bool(const Trafienie&)>& dalej);

// The search as a batch window runs it: the refusals of the criteria, the note before a
// sample search, each hit put as the question, the end message; and what the window
// does then. A stop is shown when the month of its date (DataTrafienia) is the month of
// `miesiacOkna` (the window's working date; the years are not compared); a herd-seat stop
// of another month closes the frame; a sample stop of another month ends as "not found
// more". Errors (Blad) go to the caller.
struct Rozstrzygniecie {
    enum Co { Odmowiono, Brak, Pokaz, Zamknij } co = Brak;
    std::optional<Odmowa> odmowa;  // Odmowiono
    Trafienie trafienie;           // Pokaz, Zamknij
};
Rozstrzygniecie SzukajZPytaniami(const RodzajSzukania& rodzaj, const KryteriaSzukania& k, const QString& kodPiw,
                                 int rok, const QDate& miesiacOkna);

}  // namespace tavrel::wspolne
