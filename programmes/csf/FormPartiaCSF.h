// The classical swine fever batch window: the month's sampling orders (Partia of the month's
// CSF database, BazaProgramu) in the upper grid and the herd seats or hunting districts of
// the current batch (PartiaG) in the lower one, with the frames shown one at a time over
// them (batch entry, herd-seat entry, search, print choice, waiting notice). The rules the
// frames apply live beside it (partia_csf.h, siedziby_csf.h, wymiana_csf.h) and in the batch
// kit (programmes/common/); this class reads the controls, calls them and shows what they
// answer.
//
// The window is loaded once and then only hidden by "&Zamknij": its sort clause, year list
// and options carry over to the next opening. It registers itself as "FormPartiaCSF" with
// the registers' lookups (dictionaries/wybor.h) and the sampling plan's pick.
#pragma once
#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
namespace Ui {
class FormPartiaCSF;
}

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct Odmowa;
struct Trafienie;
struct SiatkiPartii;
struct PolaSzukania;
struct PolaSiedzibySwin;
}  // namespace tavrel::wspolne

namespace tavrel::csf {

struct DanePartiiCsf;
struct DaneSiedzibyCsf;
using wspolne::ZrodloDanych;

class FormPartiaCSF : public QDialog {
    Q_OBJECT
    friend class StronaPlikowaCsf;

public:
    explicit FormPartiaCSF(QWidget* rodzic = nullptr);
    ~FormPartiaCSF() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaCSF* instancja();
    // The opening without the showing: raises InicjujOkno, copies the main window's working
    // date, empties LabiNFO and binds the batches (newest first) and the first batch's herd
    // seats.
    void przygotuj();

    // The button-state procedure: `Funk` the window's buttons, both grids and the batch
    // list; `Funk1` the working-date label.
    void Klawisze(bool Funk, bool Funk1);
    // The herd seats of the current batch into the lower grid, its caption and the red line.
    void OdswiezStada();
    // The herd-seat list's caption: the current batch and its count of herd seats.
    void UstawNaglowekStad();
    // The district office of TextPowiat into LabelNazPowiat.
    void PokazNazwePowiatu();

    // The automatic-import marker the batch-header import sets ("WczytAuto"); the next
    // successful batch save answers it, a cancelled frame drops it.
    QString TrybWczytania;
    bool NowyWpis = false;

    ZrodloDanych* zrodloPartii() const { return DataPartia; }
    ZrodloDanych* zrodloSiedzib() const { return DataPartiaG; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ladowanie();
    void pierwszaAktywacja();
    void sortuj(bool siatkaPartii, int kolumna);
    void uklad();
    void otworzProbki();
    QString kodAktywny() const;
    QString wojewodztwo() const;
    QDate dataRobocza() const;
    void pokazOdmowe(const wspolne::Odmowa& o);
    wspolne::SiatkiPartii siatki() const;
    wspolne::PolaSzukania polaSzukania() const;
    wspolne::PolaSiedzibySwin polaSwin() const;

    // Batch frame.
    void nowaPartia();
    void edycjaPartii();
    void zapiszPartie();
    void anulujPartie();
    DanePartiiCsf danePartii() const;
    void wybranaLecznica();
    void rejestrLekarzy();
    void rejestrPowiatow();
    void dataPobrania();
    void dataWynikow();
    void wybranaPodpowiedz();

    // Herd-seat frame.
    void nowaSiedziba();
    void duplikujSiedzibe();
    void edycjaSiedziby();
    void zapiszSiedzibe();
    bool usunSiedzibe(std::optional<qint64> partia = std::nullopt);
    void pokazRamkeSiedziby(const QString& tytul);
    DaneSiedzibyCsf daneSiedziby() const;

    // Search, deletion, print.
    void otworzSzukanie();
    void zamknijSzukanie();
    void szukaj();
    void zaznaczTrafienie(const wspolne::Trafienie& t);
    void usunPartie();
    void drukuj();
    void protokol();

    std::unique_ptr<Ui::FormPartiaCSF> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia;
    ZrodloDanych* DataPartiaG;
    QMenu* menu1;

    QString TrybEdycji;
    QString StaryNrGospod;
    QString Sortowanie;
    bool otwieranie = false;  // the opening binds the grids itself
};

}  // namespace tavrel::csf
