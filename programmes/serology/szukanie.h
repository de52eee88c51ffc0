// The search for serology batches across the month databases of the working year, by the
// herd seat (herd number, owner, sampling date) or by the ear tag of a sample. Each month
// file that exists is opened on a connection of its own and only read.
#pragma once
#include "programmes/serology/partia_reguly.h"

#include <QDate>
#include <functional>
#include <optional>

namespace tavrel::serologia {

struct KryteriaSzukania {
    QString nrGosp;      // TextNrGosp: NrGospod equal to the text as typed
    QString wlasciciel;  // TextWlascicielS: Wlasciciel beginning with the text
    QString nrKolczyka;  // TextNrKolczykaS: a sample's NrKolczyka beginning with the text
    QString data;        // LabelDataPobrFrS: the batch's sampling date, dd.MM.yyyy
};

// The refusals before anything is searched: all four criteria empty ("Wprowadź parametr
// szukania!"), or no ear tag and neither herd number nor owner beyond blanks ("Wpisz
// parametry szukania!"); the focus goes to the herd-number box.
std::optional<Odmowa> SprawdzKryteria(const KryteriaSzukania& k);
// The notice shown when the ear tag is filled.
msg::Box UwagaKolczyka();

struct Trafienie {
    int miesiac = 0;        // of the file it was found in
    bool kolczyk = false;   // found by the ear tag
    qint64 partia = 0;      // the herd seat's batch
    qint64 partiaG = 0;
    QString nrGospod;
    QString wlasciciel;
    QDate dataPobr;         // the batch's sampling date (may be missing)
};
// The hit question (Yes: search on; No: stop here).
msg::Box PytanieTrafienia(const Trafienie& t, const KryteriaSzukania& k);
// The date whose month decides where a stop lies: the chosen date in a herd-seat search
// with a date, else the batch's sampling date.
QDate DataTrafienia(const Trafienie& t, const KryteriaSzukania& k);
// The end message of a search walked to its end (or of a stop at an ear-tag hit of
// another month): "Nie znaleziono [więcej ]pozycji o zadanym kryterium!".
msg::Box KoniecSzukania(bool pokazano);

struct WynikSzukania {
    std::optional<Trafienie> zatrzymane;  // the hit the operator stopped at
    bool pokazano = false;                // a hit was offered
};
// Which programme's month files are searched: their file prefix, the batch's date column
// and the column of Badanie that links a sample to its herd seat's PartiaG.
struct ProgramSzukania {
    QString prefiks = QStringLiteral("Ser");
    QString kolumnaDaty = QStringLiteral("DataPobr");
    QString kolumnaSiedziby = QStringLiteral("PartiaG");
};
// The tuberculosis files: test date DataBadania, animals linked through their Partia.
ProgramSzukania ProgramGruzlicy();

// Walks the months of `rok` from December to January in the district `kodPiw`; each hit is
// offered to `dalej`, which answers whether to search on. A sample whose herd seat, or a
// herd seat whose batch, is no longer in its file is passed over.
WynikSzukania SzukajPartii(const KryteriaSzukania& k, const QString& kodPiw, int rok,
                           const std::function<bool(const Trafienie&)>& dalej, const ProgramSzukania& program = {});

}  // namespace tavrel::serologia
