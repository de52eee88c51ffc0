// The ear-tag lookups in the month databases of the serology and tuberculosis programmes:
// the description of an animal sampled before (the working year and the three before it,
// the most recent month first), and whether the ear tag already has a sample in the
// working year (in the same herd, for one of the same tests). Both open each month's file
// on a connection of their own and only read it. Beside them, the animal boxes of a cattle
// sample frame (species, breed, sex, colour) that the lookups and the frames fill: the
// species' lists, the proposals of a species chosen, the colour of a breed, and an animal
// written into the boxes, and the verdict on an ear tag shown beside its box.
#pragma once
#include "platform/sql/database.h"

#include <QColor>
#include <QLabel>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QWidget;

namespace tavrel::wspolne {

// An animal as a sample row describes it.
struct OpisZwierzecia {
    QString gatunek, rasa, plec, masc, dataUr;
};

// The file prefix of a programme argument: "Ser" for serology, "G" for "Gr" and "G".
QString PrefiksProgramu(const QString& serGr);

// The description in the first `Badanie` row with the ear tag, searching the months of
// `rok` down to January of rok - 3, December first; months without a file are skipped.
// Errors of the engine pass to the caller (3265 for a column a month's file lacks).
std::optional<OpisZwierzecia> SzukajOpisu(const QString& nrKolczyka, const QString& prefiks, const QString& kodPiw,
                                          int rok);

// The answer of the year check: empty when no month of `rok` counts, else " w miesiącu: "
// with the month's name and the year, and for serology (prefix "Ser") " (" with the tests
// of the found row and ")". A month counts when its first row with the ear tag (and, when
// `flagiTestow` is not empty, asking for one of those tests: flag columns of Badanie)
// belongs to the herd `nrGospod` (through the herd-seat column `polePartiaG`), to a herd
// seat that is gone, or when `polePartiaG` is empty. Errors pass to the caller.
QString SzukajWRoku(const QString& nrKolczyka, const QString& prefiks, const QString& kodPiw, int rok,
                    const QStringList& flagiTestow, const QString& polePartiaG, const QString& nrGospod);

// The window operations. `f` is the calling window (FormBadanie or FormBadanieGr); its
// controls are reached by name. The district and the working date are the main window's.
//
// Fills ComboGatunek, ComboRasa, ComboPlec, ComboMasc (texts only) and, when the found
// birth date is a date, TextDataUr, the age formed from it when it is another date than the
// box held (WiekPoDacie). When nothing is found and `sprDalej` is true, it is set false and
// the other programme is searched with
// the ear tag now in the window's TextNrKolczyka (serology and bluetongue windows:
// tuberculosis; tuberculin window: serology). A missing column ends the search silently; another error is shown
// under "Powiadom programistę!" (within an act given up, by the act's box: PokazBladWAkcie).
void ZnajdzKolczyk(QWidget* f, const QString& nrKolczyka, const QString& serGr, bool& sprDalej);
// The year check for a save; empty after an error too (shown as above, except 3265).
QString RokZnajdzKolczyk(QWidget* f, const QString& nrKolczyka, const QString& serGr, const QStringList& flagiTestow,
                         const QString& polePartiaG, const QString& nrGospod);

// The ear tag of the window's TextNrKolczyka judged into its LabSprK ("Poprawny" blue,
// "Niepoprawny!" and "Brak identyfikacji!" red) and, for a new sample (`nowa`), looked up
// in earlier months (ZnajdzKolczyk, serology first).
void SprawdzKolczykOkna(QWidget* f, bool nowa);

// ------------------------------------------------------------------ the animal boxes

// The animal boxes of a cattle sample frame.
struct PolaZwierzecia {
    QLabel* idGatunek;                   // LabIDGatunek (hidden: the species' IDGatunek)
    QComboBox* gatunek;                  // ComboGatunek
    QComboBox* rasa;                     // ComboRasa
    QComboBox* plec;                     // ComboPlec
    QComboBox* masc;                     // ComboMasc
    QLabel* etykietaKolczyka = nullptr;  // LabNrKolczyka, where the frame names the ear tag
    // A proposal is taken only when its list offers it (else the box stays as it is).
    bool tylkoZListy = false;
};

// A list box given a text: an editable box shows it, a fixed one chooses its item.
void UstawListe(QComboBox* c, const QString& tekst);

// The sexes (`plcie`) and the breeds and colours (`rasyIMasci`) of the species in
// `idGatunek`, from PLEC, RASA and MASC of the constants database: a list refilled from
// rows is left with an empty text; with no rows it stays as it was.
void ListyGatunku(const PolaZwierzecia& p, bool plcie, bool rasyIMasci);
// A species chosen: its id, its sexes, its breeds and colours (the lists emptied first);
// "Bydło" proposes the breed "HO", the sex "Krowa" when none is given and the colour
// "czarno-biała", "Owce" the colour "biała", any other species no colour; the ear tag's
// caption "Nr paszportu" for "Koniowate", else "Nr kolczyka".
void WyborGatunku(const PolaZwierzecia& p);
// The coat colour a breed gives in the districts whose code begins "12"; nothing elsewhere
// and for a breed not on the list.
std::optional<QString> MascRasy(const QString& kodPiw, const QString& rasa);
// A breed chosen: the colour of MascRasy, when it gives one.
void WyborRasy(const PolaZwierzecia& p, const QString& kodPiw);
// An animal written into the boxes as a stored sample holds it: the species (with its id,
// breeds, colours and the ear tag's caption when it is given, no id when not), the breed,
// then the species' sexes, the sex and the colour.
void WpiszZwierze(const PolaZwierzecia& p, const OpisZwierzecia& z);

// The texts of a cattle sample frame (the controls of `ui` by their names) into a sample
// whose fields are named alike, as typed: numbers, bar code, ear tag, the animal, birth
// date, age, pregnancy, remarks and the "not to be tested" mark.
template <class Ui, class Probka>
void CzytajRamkeProbki(const Ui& ui, Probka& p) {
    p.nrStado = ui.TextNrStado->text();
    p.nrProbki = ui.TextNrProbki->text();
    p.kodKreskowy = ui.TextKodKreskowy->text();
    p.nrKolczyka = ui.TextNrKolczyka->text();
    p.gatunek = ui.ComboGatunek->currentText();
    p.rasa = ui.ComboRasa->currentText();
    p.plec = ui.ComboPlec->currentText();
    p.masc = ui.ComboMasc->currentText();
    p.dataUr = ui.TextDataUr->text();
    p.wiek = ui.TextWiek->text();
    p.wiekTyp = ui.ComboWiek->currentText();
    p.ciaza = ui.ComboCiaza->currentText();
    p.uwagi = ui.TextUwagi->toPlainText();
    p.nieBadaj = ui.CheckNieBadaj->isChecked();
}

// The ear-tag verdict shown beside the field: "Poprawny" (blue), "Niepoprawny!" and
// "Brak identyfikacji!" (red).
struct OcenaKolczyka {
    QString tekst;
    std::optional<QColor> kolor;  // unset: the label keeps its colour
};
OcenaKolczyka OcenKolczyk(const QString& kolczyk);
// The label the verdict is shown in kept at one width, its widest verdict's (or of what it
// shows as its window is made, if wider), so that the boxes and captions of its row stay put
// whichever verdict it shows, or none, as the clerk types the ear tag.
void KomorkaOcenyKolczyka(QLabel* etykieta);

}  // namespace tavrel::wspolne
