// What the pig programmes' sample windows share in their sample frame: the options of a
// series of new samples (" Następna próbka" and the three copies it allows: age, ear tag,
// the next bar code) and how they follow one another while a sample is added.
#pragma once
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tavrel {
class ZrodloDanych;
}

namespace tavrel::wspolne {

struct OpcjeNastepnej {
    QCheckBox* nastepna;  // CheckNast
    QCheckBox* wiek;      // CheckWiek
    QCheckBox* kolczyk;   // CheckNrKolczyka
    QCheckBox* kod;       // CheckKodKresk
};
// " Zaznacz wszystkie powyższe" while adding: ticked, all four ticked; cleared, all four
// cleared and the copies disabled. While editing it does nothing.
void ZaznaczWszystkieOpcje(const OpcjeNastepnej& o, bool dodawanie, bool z);
// " Następna próbka" while adding: ticked, the copies enabled; cleared, cleared and
// disabled. While editing it does nothing.
void NastepnaProbka(const OpcjeNastepnej& o, bool dodawanie, bool z);

// The boxes a series of new samples carries on.
struct PolaSerii {
    QLineEdit* kod;       // TextKodKreskowy
    QLineEdit* nrStado;   // TextNrStado
    QLineEdit* nrProbki;  // TextNrProbki
    QLineEdit* wiek;      // TextWiek
    QLineEdit* kolczyk;   // TextNrKolczyka
};
// What the saved sample of a series was.
struct ZapisanaProbka {
    QString nrStado, nrProbki, kod, wiek, kolczyk;
};
// The next sample of a series after `zapisana` was saved: the bar code counted on (when
// that option is ticked; a code that cannot be counted on is said and kept) or emptied;
// `dodaj` opens the new sample and says whether it may (the herd seat's limit); then the
// age and the ear tag copied as ticked, both numbers one higher (a number beyond 16 bits
// raises Blad) and the focus to the bar code.
void NastepnaWSerii(const OpcjeNastepnej& o, const PolaSerii& p, const ZapisanaProbka& zapisana,
                    const std::function<bool()>& dodaj);


// The boxes of a sample frame the pig programmes share.
struct PolaProbki {
    QLineEdit* nrStado;    // TextNrStado
    QLineEdit* nrProbki;   // TextNrProbki
    QLineEdit* kod;        // TextKodKreskowy
    QLineEdit* nrInd;      // TextNrInd
    QPlainTextEdit* uwagi; // TextUwagi
    QLineEdit* kolczyk;    // TextNrKolczyka
    QComboBox* gatunek;    // ComboGatunek
    QComboBox* plec;       // ComboPlec
    QLineEdit* wiek;       // TextWiek
    QComboBox* wiekTyp;    // ComboWiek
};
template <class Ui>
PolaProbki PolaProbkiZ(const Ui& ui) {
    return {ui.TextNrStado, ui.TextNrProbki, ui.TextKodKreskowy, ui.TextNrInd, ui.TextUwagi,
            ui.TextNrKolczyka, ui.ComboGatunek, ui.ComboPlec, ui.TextWiek, ui.ComboWiek};
}
// The shared boxes from the current Badanie row of `probki`, in the order above (the
// species before its sex, so that its sexes are listed first); the age written in the
// numbers' locale, a missing value as the empty text.
void WczytajProbke(const PolaProbki& p, const ZrodloDanych& probki);

// "&Usuń" of a sample window: asked first ("Czy na pewno usunąć próbkę?", "USUWANIE!"), the
// current Badanie row of `probki` deleted and the list read again; an error is said
// ("Powiadom programistę!") with the row kept. Nothing on an empty list.
void UsunProbke(ZrodloDanych& probki);

// What follows a saved sample in the list `probki`: an edit with " Następna próbka" ticked
// opens the next row by `popraw` (the last row closes the frame by `zamknij`); a new sample
// without it closes the frame and ends the adding (`nowa` cleared); with it the series goes
// on as NastepnaWSerii says.
void PoZapisieProbki(ZrodloDanych& probki, const OpcjeNastepnej& o, const PolaSerii& p,
                     const ZapisanaProbka& zapisana, bool& nowa, const std::function<void()>& zamknij,
                     const std::function<void()>& popraw, const std::function<bool()>& dodaj);

// A click on column `kolumna` of the sample list: the next order (NastepneSortowanie) kept
// in `sortowanie` and the list bound in it by `powiaz`; an error keeps the order before and
// is said ("Sortowanie"). A column beyond the list's does nothing.
void SortujProbki(const ZrodloDanych& probki, QString& sortowanie, int kolumna,
                  const std::function<void(const QString&)>& powiaz);

// The options as an edit of a sample opens: the bar-code counting shown (ticked, an edit
// series goes on), the copies and "all" cleared, "all" disabled.
void OpcjeEdycji(const OpcjeNastepnej& o, QCheckBox* wszystkie, QCheckBox* autoKod);

}  // namespace tavrel::wspolne
