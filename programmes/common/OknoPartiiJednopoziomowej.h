// The one-level batch window (rabies, trichinella): the batches of the programme's database
// (Partia of BazaProgramu) in the upper grid and the samples of the current batch (Badanie)
// in the lower one, no herd seats and no sample window; the samples are entered in the
// window's own sample frame. What such a window does the same way lives here: the grids and
// their captions, the state switch, the batch and sample frames' opening, saving, cancel
// and Escape, the deletions, the print choice and the order file out (and by mail).
// A programme's window is a subclass with its own form (.ui) that hands over the controls
// the windows share by name (KontrolkiJednopoziomoweZ), a declaration
// (OpisOknaJednopoziomowego: its name, grid columns and file) and the hooks for what its
// frames hold: the boxes filled and read, the checks and the writes of its rules.
//
// The window is loaded once and then only hidden by "&Zamknij", so its boxes keep what they
// held between openings.
//
// Such a window has no file side of its own (no …Pliki.cpp registered for it): its order file
// goes out through ComMail here, written by its programme's file rules (plik_wlosien.h,
// plik_wsc.h); trichinella's header import fills the batch frame, whose save reads the rest
// of the file.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/common/wysylka_partii.h"
#include "programmes/common/zrodlo_danych.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace tavrel::report {
struct Report;
}

namespace tavrel {
struct Odmowa;
}  // namespace tavrel

namespace tavrel::wspolne {

class RamkiPodListami;
struct SiatkiPartii;

// The controls every one-level window has under the same objectName.
struct KontrolkiJednopoziomowe {
    QLabel *LabiNFO, *LabData, *LabelKodPiw, *LabPartia, *DBGridPartiaGCaption;
    QTableView *DBGridPartia, *DBGridPartiaG;
    QGroupBox *FramePartia, *FramePartiaG;
    QWidget *FrameCzekaj, *FrameWynik;
    QPushButton *ComZamk, *ComDodajPr, *ComPopraw, *ComUsun, *ComMail, *ComDrukuj, *ComDodajG, *ComPoprawG, *ComUsunG;
    QPushButton *ComZapiszFr, *ComAnulujFr, *ComZapiszFrNaPIW, *ComAnulujFrNaPIW;
    QLineEdit *TextNrPartii, *TextNrProbki;
    QComboBox *ComboUwagi, *ComboUwagiG, *ComboGatunek, *ComboPlec;
    QPlainTextEdit *TextUwagi, *TextUwagiG;
    QCheckBox* CheckNastG;
    // The district's name beside the batch frame's district box (the frame's popup menu
    // answers a right press on it); none where the frame has no such label.
    QWidget* LabelNazPowiat = nullptr;
    // What the state switch `Klawisze` enables and disables, in its order.
    QList<QWidget*> klawisze;
    // The batch frame's district code box, whose office the label shows.
    QLineEdit* TextPowiat = nullptr;
};

// The shared controls of a window's form; the order-file reading button ComWczytPart and
// the district name LabelNazPowiat where the form has them.
template <class Ui>
KontrolkiJednopoziomowe KontrolkiJednopoziomoweZ(const Ui& ui) {
    KontrolkiJednopoziomowe k{ui.LabiNFO,         ui.LabData,          ui.LabelKodPiw,       ui.LabPartia,
                              ui.DBGridPartiaGCaption, ui.DBGridPartia, ui.DBGridPartiaG, ui.FramePartia,
                              ui.FramePartiaG,     ui.FrameCzekaj,      ui.FrameWynik,        ui.ComZamk,
                              ui.ComDodajPr,       ui.ComPopraw,        ui.ComUsun,           ui.ComMail,
                              ui.ComDrukuj,        ui.ComDodajG,        ui.ComPoprawG,        ui.ComUsunG,
                              ui.ComZapiszFr,      ui.ComAnulujFr,      ui.ComZapiszFrNaPIW,  ui.ComAnulujFrNaPIW,
                              ui.TextNrPartii,     ui.TextNrProbki,     ui.ComboUwagi,        ui.ComboUwagiG,
                              ui.ComboGatunek,     ui.ComboPlec,        ui.TextUwagi,         ui.TextUwagiG,
                              ui.CheckNastG,       nullptr,             {}};
    if constexpr (requires { ui.LabelNazPowiat; }) k.LabelNazPowiat = ui.LabelNazPowiat;
    if constexpr (requires { ui.TextPowiat; }) k.TextPowiat = ui.TextPowiat;
    k.klawisze = {ui.ComZamk, ui.ComDodajPr, ui.ComPopraw, ui.ComUsun};
    if constexpr (requires { ui.ComWczytPart; }) k.klawisze << ui.ComWczytPart;
    k.klawisze << ui.ComMail << ui.ComDrukuj << ui.DBGridPartia << ui.DBGridPartiaG << ui.ComDodajG << ui.ComPoprawG
               << ui.ComUsunG;
    // the header reader's switch goes with its button, as in the other batch windows: while a
    // frame or the print choice is open the keyboard reaches neither
    if constexpr (requires { ui.CheckWczyt; }) k.klawisze << ui.CheckWczyt;
    return k;
}

// What a programme's one-level window declares.
struct OpisOknaJednopoziomowego {
    QString nazwa;  // the window's name, under which the registers' lookups find it
    QList<ZrodloDanych::Kolumna> kolumnyPartii, kolumnyProbek;
    // The box a new batch and a new sample start in.
    QWidget* poleNowejPartii = nullptr;
    QWidget* poleNowejProbki = nullptr;
    // A stored batch keeps its number: the number box is open for a new batch only.
    bool staryNrZamkniety = false;
    // "&Plik/Mail" checks the declared count from the first sample.
    bool mailOdPierwszejProbki = false;
    // The order file: its name, address and subject, and its writing (ZapiszIWyslijPartie).
    std::function<WysylkaPartii(const sql::Row& partia, const QDate& robocza)> wysylka;
    std::function<std::optional<wymiana::NiedozwolonySeparator>(const QString& sciezka, const sql::Row& partia)> zapisz;
};

class OknoPartiiJednopoziomowej : public QDialog {
    Q_OBJECT

public:
    explicit OknoPartiiJednopoziomowej(QWidget* rodzic);
    ~OknoPartiiJednopoziomowej() override;

    // The opening without the showing: the set-up of the first activation asked for, LabiNFO
    // emptied, the batches bound (newest first) with the first batch's samples.
    void przygotuj();

    // The state switch: `Funk` the window's buttons, both grids and the batch list;
    // `Funk1` the working-date label.
    void Klawisze(bool Funk, bool Funk1);
    // The sample grid's caption: the current batch and its count of samples.
    void podpisProbek();

    // "Dodaj" or "Popraw" while a frame is open; whether it holds a new record.
    QString TrybEdycji;
    bool NowyWpis = false;

    ZrodloDanych* zrodloPartii() const { return DataPartia; }
    ZrodloDanych* zrodloProbek() const { return DataPartiaG; }

protected:
    // The set-up once the subclass built its form: the grids, the frames' guards and
    // keyboard, the shared buttons and lists.
    void zbuduj(const KontrolkiJednopoziomowe& kontrolki, OpisOknaJednopoziomowego opis);

    // What the programme's frames hold. The first activation after an opening; a new
    // batch's boxes emptied or proposed (its number is the
    // window's); a stored batch's boxes from the current Partia row; the batch's checks and
    // write, the saved row's identity or none when refused (the refusal shown); what follows
    // a saved batch. The same for a sample: a new sample's proposals (the number, the
    // remarks and the starting number are the window's) before its frame is shown, a stored
    // one's boxes (from its number on), its checks and write.
    virtual void pierwszaAktywacjaProgramu() = 0;
    virtual void wyczyscPartie() = 0;
    virtual void wczytajPartie() = 0;
    virtual std::optional<qint64> zapiszDanePartii() = 0;
    virtual void poZapisiePartii() {}
    virtual void proponujProbke() = 0;
    virtual void wczytajProbke() = 0;
    virtual std::optional<qint64> zapiszDaneProbki() = 0;

    // The frames closed unsaved (a programme may drop more with them).
    virtual void anulujPartie();
    void anulujProbke();
    void nowaPartia();

    // For the hooks: the record being corrected (none for a new one), the current batch's
    // number, the working date, a refusal shown, a date picked under its button into its
    // box of the batch frame (and the focus on), a printout staged and started.
    std::optional<qint64> poprawianaPartia() const;
    std::optional<qint64> poprawianaProbka() const;
    qint64 numerPartii() const;
    QDate dataRobocza() const;
    void pokazOdmowe(const Odmowa& o);
    // A refusal shown: nothing saved. A write's answer: its refusal shown, or the saved row.
    std::optional<qint64> odmowa(const Odmowa& o);
    template <class Wynik>
    std::optional<qint64> zapisany(const Wynik& w) {
        if (w.odmowa) return odmowa(*w.odmowa);
        return w.id;
    }
    QDate dataZKalendarza(QLineEdit* pole, QPushButton* przycisk);
    void wybierzDate(QLineEdit* pole, QPushButton* przycisk);
    void wydruk(const std::function<report::Report()>& przygotuj);
    void naPartie();
    void uklad();

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    ZrodloDanych* DataPartia = nullptr;
    ZrodloDanych* DataPartiaG = nullptr;
    QString StaryNrProbki;

private:
    SiatkiPartii siatki() const;
    // A frame's operation `f`; an error it raises switches the window back on and is said
    // under `tytul`.
    void wRamce(const QString& tytul, const std::function<void()>& f);
    void pierwszaAktywacja();
    void usunPartie();
    void edycjaPartii();
    void zapiszPartie();
    void nowaProbka();
    void edycjaProbki();
    void zapiszProbke();
    void usunProbke();
    void ComMail();
    void ZapiszPlikPartii();
    void drukuj();

    KontrolkiJednopoziomowe k{};
    OpisOknaJednopoziomowego opis;
    RamkiPodListami* ramki = nullptr;
    bool otwieranie = false;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::wspolne
