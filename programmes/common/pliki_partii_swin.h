// The order file and the order-file import of the swine fever batch windows (OknoPartiiSwin):
// "P&lik/Mail" reconciles the declared count with the samples entered, writes the batch's
// file into the day folder and offers the mail to the programme's laboratory, never packed;
// "&Wczytaj plik" asks about the bar codes the month holds and reads the file's herd seats
// and samples into the selected batch. The programme declares its file's name, lines,
// subject, laboratory address, pre-scan and reader.
#pragma once
#include "programmes/common/strona_plikowa.h"

namespace tavrel::wspolne {

class OknoPartiiSwin;

struct PlikiPartiiSwin {
    PlikPartiiDoWyslania wysylka;
    const UkladDuplikatow* duplikaty = nullptr;
    std::function<WczytanaPartia(const QStringList& linie, qint64 partia)> czytaj;
};

// The window's parts the file operations use, its button switch for an import and the
// pending automatic load.
OknoWymiany OknoWymianySwin(OknoPartiiSwin& o);
std::function<void(bool)> KlawiszeImportuSwin(OknoPartiiSwin& o);
AutoWczytanie WczytanieSwin(OknoPartiiSwin& o);

// "P&lik/Mail" of the window.
void WyslijPlikPartiiSwin(OknoPartiiSwin& o, const PlikiPartiiSwin& p);
// "&Wczytaj plik" of the window.
void WczytajPlikPartiiSwin(OknoPartiiSwin& o, const PlikiPartiiSwin& p);
// Connects both buttons (for a programme whose other file buttons do nothing yet).
void PodlaczPlikiPartiiSwin(OknoPartiiSwin& o, PlikiPartiiSwin p);

}  // namespace tavrel::wspolne
