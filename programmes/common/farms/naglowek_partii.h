// "&Wczytaj nagłówek partii z pliku" of the farm batch windows (ASF farms, avian
// influenza): an order file picked, its header line read into a new batch frame, and, when
// the automatic load is ticked, the file remembered so that saving the batch reads its
// farms and samples. The window names its header's marker and layout and the boxes each
// header field goes into.
#pragma once
#include "programmes/common/plik_partii.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace tavrel::wspolne {

struct NaglowekDoRamki {
    QWidget* okno;
    QString znacznik;                              // the header line's marker
    const QList<PoleUkladu>* uklad;                // the header's fields
    QList<std::pair<QString, QWidget*>> pola;      // a column and its box, in the order they are filled
    QLineEdit* powiat;                             // TextPowiat
    QLineEdit* dataPobr;                           // TextDataPobr
    QCheckBox* wczyt;                              // CheckWczyt
    QCheckBox* nastepna;                           // CheckNast
    QString kodAktywny;
    QDate robocza;
    std::function<void()> nowaPartia;              // the new batch frame opened
    std::function<void()> anuluj;                  // the frame cancelled
    QString* trybWczytania;                        // "WczytAuto" when the rest of the file is to follow
    QString* plik;                                 // the file read, for that load
};
// The file (WybierzPlikImportu) and its header into a new batch frame: a file without the
// header gives the format warning; another district informs; a sampling date of another
// month (not year) says so and cancels the frame; a damaged header is the import's error.
// With the automatic load ticked the load is set pending and "Automatyczna edycja próbek"
// cleared and locked (the samples come from the file).
void WczytajNaglowekPartii(const NaglowekDoRamki& n);

}  // namespace tavrel::wspolne
