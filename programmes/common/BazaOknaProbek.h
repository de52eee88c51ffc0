// The sample window every pig and farm programme builds on: the samples of one parent (a
// herd seat, a farm, an inspection record) in a grid sorted by a header click, and the one
// sample frame under it in which a sample is added or edited. Written once here: the
// window's set-up and events (okno_probek.h), the list bound to its parent, the keys
// switched off while the frame is open, "&Dodaj" (a limit first, then the next numbers, or
// in a series what the series carried on), "&Popraw" with its old numbers kept for the
// look-ups, "&Usuń", the option chains of a series, " Próbka nie kwalifikuje się do
// badania" emptying the results, the save with what follows it (the next sample of a
// series, the next listed sample of a bar-code reader's walk), the two "Utwórz" builders.
//
// A programme's window derives from it, sets up its own .ui and hands over its controls
// (KontrolkiOknaProbekZ) and its declaration (OpisBazyOknaProbek); what it does otherwise is
// the hooks below: its own boxes cleared, loaded and read, its checks and write, its
// opening's set-up.
#pragma once
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/common/okno_probek.h"
#include "programmes/common/probki.h"
#include "programmes/common/zrodlo_danych.h"

#include <QDialog>
#include <QPointer>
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

namespace tavrel::wspolne {

class RamkiPodListami;

// The controls every sample window has, by their objectNames.
struct KontrolkiOknaProbek {
    QGroupBox* ramka;  // FrameProbka
    QTableView* siatka;  // DBGridBad
    QPushButton *zamknij, *dodaj, *popraw, *usun;  // ComZamk, ComDodajPr, ComPopraw, ComUsun
    QPushButton *zapisz, *anuluj;  // ComZapiszFr, ComAnulujFr
    QPushButton *kolczykZNr, *utworzKod;  // ComUtworz, ComUtworzKodKr
    QLineEdit *nrStado, *nrProbki, *kod, *kolczyk, *nrInd, *wiek;  // TextNrStado ... TextWiek
    QComboBox *gatunek, *plec, *wiekTyp, *podpowiedzi;  // ComboGatunek, ComboPlec, ComboWiek, ComboUwagi
    QPlainTextEdit* uwagi;  // TextUwagi
    QCheckBox *nastepna, *wszystkie, *wiekKopia, *kolczykKopia, *kodKolejny;  // CheckNast, CheckAll, CheckWiek, ...
    QCheckBox *autoKod, *nieBadaj;  // CheckAutoKodKr, CheckNieBadaj
    QLabel* partia;  // LabPartia
    QLabel* rodzic;  // the label of the number the list is bound by (LabPartiaG, or LabPartia)
};
template <class Ui>
KontrolkiOknaProbek KontrolkiOknaProbekZ(const Ui& ui, QLabel* rodzic) {
    return {ui.FrameProbka,     ui.DBGridBad,    ui.ComZamk,        ui.ComDodajPr,   ui.ComPopraw,
            ui.ComUsun,         ui.ComZapiszFr,  ui.ComAnulujFr,    ui.ComUtworz,    ui.ComUtworzKodKr,
            ui.TextNrStado,     ui.TextNrProbki, ui.TextKodKreskowy, ui.TextNrKolczyka, ui.TextNrInd,
            ui.TextWiek,        ui.ComboGatunek, ui.ComboPlec,      ui.ComboWiek,    ui.ComboUwagi,
            ui.TextUwagi,       ui.CheckNast,    ui.CheckAll,       ui.CheckWiek,    ui.CheckNrKolczyka,
            ui.CheckKodKresk,   ui.CheckAutoKodKr, ui.CheckNieBadaj, ui.LabPartia,   rodzic};
}

// What a programme's sample window declares.
struct OpisBazyOknaProbek {
    QString nazwa;  // the name the window is registered under
    QList<ZrodloDanych::Kolumna> kolumny;  // the grid's
    QString tabela = QStringLiteral("Badanie");  // the samples' table
    QString kolumnaRodzica = QStringLiteral("PartiaG");  // its column holding the parent's number
    // The result lists: emptied for a new sample and by " Próbka nie kwalifikuje się do
    // badania"; closed to an operator of the kind "OPERATOR" at an opening, unless
    // `wynikiOperatora` is false.
    QList<QComboBox*> wyniki;
    bool wynikiOperatora = true;
    // The sex list of a species written exactly (none: the list does not follow the species).
    std::function<QStringList(const QString&)> plci;
    // Further controls switched on and off with the list's buttons.
    QList<QWidget*> klawisze;
    bool podpowiedzi = true;  // the remark hints filled at every opening
    // What a new sample outside a series clears besides the rest: the individual number and
    // the "not fit for testing" box (in a series both are cleared).
    bool nrIndPozaSeria = true;
    bool nieBadajPozaSeria = true;
    bool kodOdNajwyzszej = false;  // "Utwórz" with no sample here: from the batch's latest herd seat
    PoEnterze enterWUwagach = PoEnterze::NaKoniec;  // Enter in the remarks (no line break)
};

class BazaOknaProbek : public QDialog {
    Q_OBJECT
public:
    ~BazaOknaProbek() override;

    void Klawisze(bool Funk, bool Funk1 = false);
    ZrodloDanych* zrodlo() const { return DataBad; }
    // The order the list was last sorted in by a header click.
    QString porzadek() const { return Sortowanie; }

protected:
    explicit BazaOknaProbek(QWidget* rodzic);
    // Called by the programme's constructor once its .ui is set up.
    void ustaw(const KontrolkiOknaProbek& k, OpisBazyOknaProbek opis);

    // The window opened for the batch window's current herd seat (its batch `partie`, its
    // herd seats `siedziby`): nothing when it lists none; else the frame left open for the
    // one before dropped, the opening's set-up due, the header written, the list bound by
    // NrProbki, the remark hints filled. Whether it was prepared.
    bool przygotujSiedzibe(const NaglowekProbek& n, ZrodloDanych& partie, ZrodloDanych& siedziby);
    // The first half of any preparation: the frame left open dropped, the set-up due.
    void nowyRodzic();
    void powiazListe(const QString& kolejnosc);

    qint64 partia() const;
    qint64 rodzic() const;
    // The shared part of the save's context (no row to pass over); an edit's numbers as this
    // workstation knows the sample now (ZrodloDanych::znanePole).
    KontekstProbki kontekstProbki() const;
    // The edited row, none for a new sample.
    std::optional<qint64> edytowany() const;
    // The herd seats of the batch window the list was opened from (null when gone).
    ZrodloDanych* siedziby() const { return Siedziby; }
    // The species put in and its sexes listed.
    void ustawGatunek(const QString& gatunek);
    void anuluj();

    // ---------------------------------------------------------------- the hooks
    // The set-up of an opening (before the district's rules), and of every activation.
    virtual void otwarcie() {}
    virtual void kazdaAktywacja() {}
    // The district's and the operator's rules of an opening (RegulyOtwarciaProbek).
    virtual void regulyOtwarcia();
    // The species changed: by default its sexes listed, the sex emptied.
    virtual void gatunekZmieniony();
    // What "&Dodaj" meets first, the programme's limit (its box said by the hook): one more
    // sample may be added; it may not, and nothing more happens; it may not, and the frame
    // closes, a series ending with it.
    enum class Dodanie { wolno, wstrzymane, odmowione };
    virtual Dodanie limitDodania() { return Dodanie::wolno; }
    // The numbers a new sample outside a series is offered, written into the boxes.
    virtual void proponujNumery();
    // The programme's own boxes of a new sample (`seria`: a series goes on).
    virtual void wyczyscWlasne(bool seria) { Q_UNUSED(seria); }
    // The current row loaded into the frame (the shared boxes by WczytajProbke, then the
    // programme's own).
    virtual void wczytaj() = 0;
    // The sample as the frame holds it checked and written: the refusal, or the row written.
    virtual WynikProbki zapiszProbke() = 0;
    virtual void kolczykZNrGospod();
    virtual void nastepnyKod();
    virtual void zamknij();
    // The caption of " Próbka nie kwalifikuje się do badania" as it is ticked or cleared.
    virtual void kolorNieBadaj(bool z);

    KontrolkiOknaProbek K;
    OpisBazyOknaProbek Opis;
    RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataBad = nullptr;
    bool NowaProbka = false;
    QString StaryNrProbki, StaryNrStado, StaryKodKreskowy;

private:
    void aktywacja();
    void sortuj(int kolumna);
    void dodaj();
    void popraw();
    void zapisz();
    void nieBadaj(bool z);
    OpcjeNastepnej opcje() const;

    QPointer<ZrodloDanych> Partie, Siedziby;
    bool MoznaDodac = true;
    QString Sortowanie;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::wspolne
