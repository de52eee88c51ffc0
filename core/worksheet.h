// The number of data rows of a worksheet, asked by the spreadsheet imports before they walk
// a sheet row by row (to size their progress display and their loop), and what an import
// says when it stopped above rows it did not read.
#pragma once
#include "platform/errors.h"

#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace tavrel {

// The waiting frame of the window that asks (the plan window's FrameCzekaj with its label
// LabelPrCz). The window that owns the frame implements it.
class RamkaCzekania {
public:
    virtual ~RamkaCzekania() = default;
    // Puts the text into the frame's label, shows the frame, lets the window repaint and
    // sets the window's busy pointer (which the count leaves set).
    virtual void pokaz(const QString& tekst) = 0;
    virtual void ukryj() = 0;
};

// The waiting frame a window holds (a frame and its label): shown raised over the window
// with the busy pointer, hidden (the pointer restored) by ukryj or when the object goes.
class RamkaCzekaniaOkna : public RamkaCzekania {
public:
    RamkaCzekaniaOkna(QWidget* ramka, QLabel* etykieta) : ramka(ramka), etykieta(etykieta) {}
    ~RamkaCzekaniaOkna() override { ukryj(); }
    RamkaCzekaniaOkna(const RamkaCzekaniaOkna&) = delete;
    RamkaCzekaniaOkna& operator=(const RamkaCzekaniaOkna&) = delete;
    void pokaz(const QString& tekst) override;
    void ukryj() override;

private:
    QWidget* ramka;
    QLabel* etykieta;
    bool widoczna = false;
};

inline const QString TekstCzekania = QStringLiteral("Wczytywanie danych. Proszę czekać ...");
// The count looks at no more rows than this.
constexpr int LimitWierszyXLS = 500000;

// The number of data rows of the first worksheet of the workbook at SWczytPlik (.xls or
// .xlsx, a local path): the consecutive cells of column A, from row 1 down to the first
// empty one (a cell of blanks only is empty), less the header row. An empty A1 gives -1, a
// header alone 0. At most LimitWierszyXLS rows are counted (499 999 data rows); a sheet
// that goes on below that is cut there, and an information box says so. A workbook that
// cannot be read gives 0 after the "IMPORT" box with the error's number and description.
// The waiting frame, when given, is shown while the sheet is read and hidden before the
// count returns or reports a failure.
int LiczWierszeXLS(const QString& SWczytPlik, RamkaCzekania* ramka = nullptr);

// What an import tells when its reading stopped at row (or line) `wiersz` while rows below
// it hold data that were not read, with the number of rows it read: the lines of the
// message. `pierwszaKomorka`: the row ended the reading by its empty first cell (the
// count above), not by being empty.
QStringList KomunikatZatrzymania(int wiersz, int wczytane, bool pierwszaKomorka = false);

// What an import tells of the rows (or lines) `wiersze` it refused, and wrote nothing of, for
// lacking their key `klucz` (as the clerk knows it: "nr siedziby stada (NR_STADA)"):
// "Wiersz 3 nie ma nr siedziby stada (NR_STADA) i nie został wczytany."; empty for none.
QString KomunikatBezKlucza(const QList<int>& wiersze, const QString& klucz);
// The herd number as such a message names it, the key of a herd seat's row.
inline const QString KluczNrStada = QStringLiteral("nr siedziby stada (NR_STADA)");

// An error that arose in row (or line) `wiersz` of an import, its description beginning
// "Wiersz N: ".
Blad BladWiersza(int wiersz, const Blad& b);

namespace detail {
// The count with another row limit, so that the handling of the limit can be tried on
// small sheets.
int LiczWierszeXLS(const QString& SWczytPlik, RamkaCzekania* ramka, int limit);
}  // namespace detail

}  // namespace tavrel
