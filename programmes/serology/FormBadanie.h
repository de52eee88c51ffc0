// The serology sample window: the samples of one herd seat of a batch in a read-only grid
// that sorts by a header click, the entry frame of a new or edited sample (numbering,
// defaults, lists that follow the species, the age from the birth date, the ear-tag verdict
// and the description of an animal sampled before), the save through the checks, the
// deletion of a sample with its result rows, the result frame, the animals taken over from
// the month's tuberculosis database and, in one district, the import of a spreadsheet.
//
// The window is made once and only hidden when closed, so its controls keep their contents
// from one opening to the next, except what an opening or a command sets again.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "platform/sql/poprawki.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/probki_kolczyk.h"
#include "programmes/common/probki_kontrole.h"

#include <QColor>
#include <QDate>
#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

class QComboBox;
class QStandardItemModel;
namespace Ui {
class FormBadanie;
}

namespace tavrel::serologia {

// What the batch window gives the sample window for one herd seat: the captions of its
// labels and what the sample window reads of the batch window while it works (the batch
// and the herd seat current there, which cannot change under the modal window).
struct OtwarcieProbek {
    QString labPartia;    // LabPartia: the batch number
    QString labPartiaG;   // LabPartiaG: the herd seat's id
    QString labGosp;      // LabGosp: "Siedziba stada: ..., ...        Właściciel: ..."
    QString labelKod;     // LabelKod: the batch's district
    QString labData;      // LabData: the batch's sampling date (dd.MM.yyyy)
    bool naUzdrowieniu = false;  // CheckNaUzdr
    // Whether the opening sets the window up at its first activation (the species list
    // refilled): "&Próbki" does, the batch grid's double click does not.
    bool ustawienie = false;
    // The batch window's current batch and herd seat.
    QDate dataPobr;
    QString flagaNaUzdrowieniu, flagaPoPoronieniu, flagaWyjasniajace;
    QString nrGospod;     // the herd seat's herd number (TextNrGospodarstwa)
    // Puts a herd seat's id into the batch window's TextNrPartiiG (the imports do before
    // they create result rows); may be empty.
    std::function<void(const QString&)> ustawNrPartiiG;
};

// The opening for a herd seat of the current month's database (BazaProgramu), as the
// batch window fills it from its current batch and herd seat. Raises Blad when the herd
// seat or its batch cannot be read.
OtwarcieProbek OtwarcieDlaSiedziby(qint64 partiaG);

// What the main window does for the sample window while it starts: the window is made and
// its remark hints filled (UwagiProbka), and it becomes the window that the batch window's
// "&Próbki" and double click open (PokazOknoProbek).
void PrzygotujOknoProbek();
// Only the latter: the batch window's opening of this window, the window made when it is
// first opened or asked for.
void PodlaczOknoProbek();

}  // namespace tavrel::serologia

class FormBadanie : public QDialog {
    Q_OBJECT
public:
    explicit FormBadanie(QWidget* parent = nullptr);
    ~FormBadanie() override;

    // The one window of the program (made at its first use).
    static FormBadanie* instancja();

    // Fills the herd-seat labels and the sample list; the window is not shown.
    void przygotuj(const tavrel::serologia::OtwarcieProbek& o);
    // Fills and shows the window modally; returns when it is hidden.
    static void otworz(const tavrel::serologia::OtwarcieProbek& o);
    // The same for what the batch window hands over: its labels as it shows them, the rest
    // read for its herd seat (Blad when the herd seat or its batch cannot be read).
    static void otworz(const tavrel::wspolne::UstawieniaProbek& u);

    // Enables or disables the commands, the grid and the data source as one group.
    void Klawisze(bool funk, bool funk1 = false);

    // Background of the result controls of one test (in the order of the flag columns), or
    // of all of them.
    void Tlo(int test, const QColor& kolor);
    void TloAll(const QColor& kolor);

    // Where the import's file choice comes from (a file dialog unless set; tests).
    static void UstawWyborPliku(std::function<QString()> wybor);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The sample list (DataBad): the rows in the order read, a current row.
    void otworzBad(const QString& kolejnosc);
    void pokazWierszBad(int i);
    void ustawBiezacyBad(int i);
    void odswiezBiezacyBad();
    std::optional<tavrel::sql::Row> biezacyBad() const;
    int liczbaBad() const { return int(idyBad.size()); }

    void aktywacja();
    void ukladRamek();
    int pelnaSiatka() const;
    void sortuj(int kolumna);
    void zamknij();

    // Entry frame.
    void dodaj();
    void dodajPrzygotuj(bool& doRobota);
    void popraw();
    void anuluj();
    void zapisz();
    void wyborGatunku();
    void wyborRasy();
    void wyborPodpowiedzi();
    void kalendarz();
    void zmianaKolczyka();
    void sprawdzKolczyk();
    void enterKodKreskowy();
    void przelaczNast(bool);
    void przelaczAutoKod(bool);
    void przelaczNieBadaj(bool);
    void przelaczGruzlice(bool);
    void pobierzZGruzlicy();
    tavrel::wspolne::PolaZwierzecia zwierze() const;
    tavrel::wspolne::Probka probkaZRamki() const;
    tavrel::wspolne::KontekstKontroliProbki kontekst() const;
    void ustawFokus(const QString& pole, bool naKoniec);

    // Deletion.
    void usun();

    // Result frame.
    void wynik();
    void wypelnijWynik();
    void zapiszWyniki();
    void anulujWynik();
    void zamknijWynik();

    // Import.
    void wczytaj();
    void WczytajProbkiXLS();

    QString kodPiw() const;

    std::unique_ptr<Ui::FormBadanie> ui;
    QStandardItemModel* modelBad;
    QList<qint64> idyBad;
    QList<tavrel::sql::Row> wierszeBad;
    tavrel::sql::WierszeOdczytane odczytaneBad;  // what a correction of them is compared with
    int pozBad = -1;
    QString kolejnoscBad;  // the ORDER BY of the list as last read

    tavrel::serologia::OtwarcieProbek otwarcie;
    tavrel::UstawienieOtwarcia ustawienie_;
    QString Sortowanie;

    bool NowaProbka = false;
    QString StaryNrProbki, StaryNrStado, StaryKodKreskowy, StaryNrKolczyka;
    tavrel::wspolne::Flagi StaryBadaj{};
    // What an edit of the sample row `r` begins with: its numbers, bar code, ear tag and tests.
    // The edit's start (the Stary… values) from the current row `r` as this workstation
    // knows it now (wspolne::PoczatekEdycji).
    void poczatekEdycji(const tavrel::sql::Row& r);
    qint64 OstatniNrStado = 0, OstatniNrProbki = 0;
};
