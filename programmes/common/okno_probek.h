// What the pig programmes' sample windows share: the window's behaviour around its one
// sample frame (its set-up, its keys, its closing and resizing, the bar-code and remarks
// boxes, the list behind the frame), the header of the herd seat shown, the options of a
// series of new samples (" Następna próbka" and the three copies it allows: age, ear tag,
// the next bar code) and how they follow one another while a sample is added.
#pragma once
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace tavrel::wspolne {

class RamkiPodListami;
class ZrodloDanych;
struct ProbkaSwini;

// ------------------------------------------------------------------ the window

// The controls of a sample window its shared behaviour works on.
struct OknoProbek {
    QDialog* okno;
    QWidget* ramka;          // FrameProbka
    QTableView* siatka;      // DBGridBad
    QLineEdit* kod;          // TextKodKreskowy
    QPlainTextEdit* uwagi;   // TextUwagi
    QComboBox* podpowiedzi;  // ComboUwagi
    QCheckBox* autoKod;      // CheckAutoKodKr
    QCheckBox* nastepna;     // CheckNast
    QWidget* zapisz;         // ComZapiszFr
    // Enter in the remarks breaks no line: the caret to their end, or as the window says.
    PoEnterze enterWUwagach = PoEnterze::NaKoniec;
};
template <class Ui>
OknoProbek OknoProbekZ(QDialog* okno, const Ui& ui) {
    return {okno,         ui.FrameProbka,     ui.DBGridBad, ui.TextKodKreskowy, ui.TextUwagi,
            ui.ComboUwagi, ui.CheckAutoKodKr, ui.CheckNast, ui.ComZapiszFr};
}
// What the window itself does for the shared behaviour.
struct CzynnosciOknaProbek {
    std::function<void()> aktywacja;  // the set-up of an opening (it tells whether it is due)
    std::function<bool()> nowa;       // whether the frame adds a new sample
    std::function<void()> anuluj;     // the frame's cancel
    std::function<void()> zapisz;     // the frame's save
};
// The sample window set up as every pig programme's is: resizable with its minimise and
// maximise buttons, registered under `nazwa` with the registers' lookups, no button a
// default, Enter moving on in the frame (not in the hints nor the bar code), the frame laid
// under the list with its typed changes guarded, and a remark hint chosen replacing the
// remarks (the hint emptied, the caret at the remarks' end); the read-and-save option
// ticked or cleared ticks or clears " Następna próbka" with it (ticked, the focus to the
// bar code). Then, by the events of the window and its controls:
// - the window shown or activated runs `aktywacja`, shown it lays the open frame;
// - the window resized lays the open frame again; closed through its title bar, it cancels
//   the open frame first (typed changes only after the question of PilnujZmian);
// - Escape cancels the open frame (asking first when it holds typed changes) and never
//   leaves the window, which is left through "&Zamknij";
// - Enter in the bar code moves on while a new sample is entered; for an edit it saves
//   when the read-and-save option is ticked, else it goes to "&Zapisz";
// - Enter in the remarks breaks no line, the caret going to their end;
// - a key or a mouse action on the list sends it behind the frame drawn over it.
// The frames' layout, for the window's own calls.
RamkiPodListami* UstawOknoProbek(const OknoProbek& o, const QString& nazwa, const CzynnosciOknaProbek& c);

// The header of the herd seat the window opens on, from the batch window's current batch
// and herd seat: the batch and herd seat numbers, "Siedziba stada: " with the herd number
// and locality, the district code and its inspectorate's name and address, the sampling
// date.
struct NaglowekProbek {
    QLabel* partia;    // LabPartia
    QLabel* partiaG;   // LabPartiaG
    QLabel* gosp;      // LabGosp
    QLabel* kod;       // LabelKod
    QLabel* zaklad;    // LabZaklad
    QLabel* data;      // LabData
};
template <class Ui>
NaglowekProbek NaglowekProbekZ(const Ui& ui) {
    return {ui.LabPartia, ui.LabPartiaG, ui.LabGosp, ui.LabelKod, ui.LabZaklad, ui.LabData};
}
void PokazNaglowekProbek(const NaglowekProbek& n, const ZrodloDanych& partie, const ZrodloDanych& siedziby);

// The rules of every opening by the main window's active district and the operator: "12"
// shows the bar-code builder `utworzKod` (nothing hides it again), "16" lets the ear tag
// and the individual number take 17 typed characters (14 elsewhere), and an operator of
// the kind "OPERATOR" chooses no result in `wyniki`.
void RegulyOtwarciaProbek(QWidget* utworzKod, QLineEdit* kolczyk, QLineEdit* nrInd, const QList<QComboBox*>& wyniki);

// ------------------------------------------------------------------ the frame

struct OpcjeNastepnej {
    QCheckBox* nastepna;  // CheckNast
    QCheckBox* wiek;      // CheckWiek
    QCheckBox* kolczyk;   // CheckNrKolczyka
    QCheckBox* kod;       // CheckKodKresk
};
template <class Ui>
OpcjeNastepnej OpcjeNastepnejZ(const Ui& ui) {
    return {ui.CheckNast, ui.CheckWiek, ui.CheckNrKolczyka, ui.CheckKodKresk};
}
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
template <class Ui>
PolaSerii PolaSeriiZ(const Ui& ui) {
    return {ui.TextKodKreskowy, ui.TextNrStado, ui.TextNrProbki, ui.TextWiek, ui.TextNrKolczyka};
}
// What the saved sample of a series was.
struct ZapisanaProbka {
    QString nrStado, nrProbki, kod, wiek, kolczyk;
};
ZapisanaProbka ZapisanaZ(const ProbkaSwini& p);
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
// The shared boxes' texts into the sample as typed.
void CzytajProbke(const PolaProbki& p, ProbkaSwini& probka);

// "&Usuń" of a sample window: asked first ("Czy na pewno usunąć próbkę?", "USUWANIE!"), the
// current row of `probki` deleted from its table (Badanie unless named) and the list read
// again; an error is said ("Powiadom programistę!") with the row kept. Nothing on an empty
// list.
void UsunProbke(ZrodloDanych& probki, const QString& tabela = QStringLiteral("Badanie"));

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

// "Utwórz" of the bar code: the next bar code after the one the herd seat's samples (or the
// batch's, PoprzedniKodKreskowy) end on, written into `kod`; one that cannot be counted on
// is said instead; an error is said ("Powiadom programistę!").
void UtworzKodKreskowy(QLineEdit* kod, qint64 partia, qint64 partiaG, bool maProbki, bool odNajwyzszej = false);
// The same after the bar code `poprzedni` gives (read when asked; an error is said).
void UtworzKodKreskowy(QLineEdit* kod, const std::function<QString()>& poprzedni);
// A test asked for by its box `zlecone` (ticked `z`): its result frame usable and the box's
// caption red; given up: the frame closed and the result emptied.
void BadanieZlecone(bool z, QCheckBox* zlecone, QWidget* ramka, QComboBox* wynik);
// " Próbka nie kwalifikuje się do badania" ticked: whether to empty the results ("Tak";
// "Nie" the default).
bool WyczyscicWyniki();

// The frame opened for a new sample ("NOWA PRÓBKA"): the read-and-save option, which serves
// edits only, cleared and hidden; "all" usable.
void OtworzNowaProbke(QGroupBox* ramka, QCheckBox* wszystkie, QCheckBox* autoKod);
// The options as an edit of a sample opens: the bar-code counting shown (ticked, an edit
// series goes on), the copies and "all" cleared, "all" disabled.
void OpcjeEdycji(const OpcjeNastepnej& o, QCheckBox* wszystkie, QCheckBox* autoKod);

}  // namespace tavrel::wspolne
