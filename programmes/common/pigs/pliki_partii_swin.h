// The order file and the order-file import of the swine fever batch windows (OknoPartiiSwin):
// "P&lik/Mail" reconciles the declared count with the samples entered, writes the batch's
// file into the day folder and offers the mail to the programme's laboratory, never packed;
// "&Wczytaj plik" asks about the bar codes the month holds and reads the file's herd seats
// and samples into the selected batch. The programme declares its file's name, lines,
// subject, laboratory address, pre-scan and reader.
#pragma once
#include "platform/desktop/okna/messages.h"
#include "programmes/common/strona_plikowa.h"
#include "programmes/common/pigs/wyniki_swin.h"

#include <optional>
#include <type_traits>

namespace tavrel::wspolne {

class OknoPartiiSwin;

struct PlikiPartiiSwin {
    PlikPartiiDoWyslania wysylka;
    const UkladDuplikatow* duplikaty = nullptr;
    std::function<WczytanaPartia(const QStringList& linie, qint64 partia)> czytaj;
    // The header import: the order file's marker and the last header field the programme's
    // current files always close.
    QString znacznik;
    int ostatniePoleNaglowka = 0;
    OpisWynikowSwin wyniki;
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
// The fields a new batch takes from a header line, each as written between its separators.
// Fields 1 to 8 must be closed by a separator (Blad otherwise); of the later ones, those
// before the first field no separator closes are read and the rest left out. `staraWersja`:
// field `ostatnie` (the last one the programme's current files always close) was left out,
// the file of an older version.
struct NaglowekPartiiSwin {
    QString powiat, iloscProbek, lecznica, lekarz, kodKraju, tkanka, dataPobr, uwagi;
    std::optional<bool> naUzdrowieniu;     // field 9 exactly "T"
    std::optional<QString> oznaczenie;     // field 11
    std::optional<bool> platne;            // field 12 exactly "T"
    std::optional<QString> zwierzeta;      // field 13
    std::optional<QString> celBadania;     // field 14
    std::optional<QString> probkePobrano;  // field 15
    bool staraWersja = false;
};
NaglowekPartiiSwin CzytajNaglowekPartiiSwin(const QString& linia, int ostatnie);
// The box of a header of an older version.
msg::Box StaraWersjaNaglowkaSwin();
// "&Wczytaj nagłówek partii z pliku" of the window: a new batch opened from the header line
// of an order file (marker `znacznik`): another district informs, another month (not year)
// closes the frame again; a header of an older version says so and keeps the new batch's
// values for what it lacks; the purpose and basis where the window shows them.
void WczytajNaglowekPartiiSwin(OknoPartiiSwin& o, const QString& znacznik, int ostatnie);

// "W&czytaj wynik" of the window: the laboratory's results into the samples, one
// transaction per file; every batch the file wrote is completed or loses its flag, and the
// lists are read again.
void WczytajWynikiPartiiSwin(OknoPartiiSwin& o, const OpisWynikowSwin& w);
// Registers for the swine fever batch windows of the class `okno` (a kind of OknoPartiiSwin)
// their file side: the four file buttons connected to the operations above over the files
// `pliki` gives as each window is made (rejestr_stron.h).
void UstawPlikiPartiiSwin(const QMetaObject& okno, std::function<PlikiPartiiSwin()> pliki);
template <class Okno>
void UstawPlikiPartiiSwin(std::function<PlikiPartiiSwin()> pliki) {
    static_assert(std::is_base_of_v<OknoPartiiSwin, Okno>);
    UstawPlikiPartiiSwin(Okno::staticMetaObject, std::move(pliki));
}

}  // namespace tavrel::wspolne
