// The Aujeszky batch window: the batches of the working month (Partia of the month's
// Aujeszky database, BazaProgramu) in the upper grid and the herd seats of the current
// batch (PartiaG) in the lower one, with the frames shown one at a time over them (batch
// entry, herd-seat entry, search, the due lists' period, the waiting notice, the print
// choice). The rules the frames apply live beside it (partia_auj.h) and in the shared
// batch kit (programmes/common/); this class reads the controls, calls them and shows
// what they answer.
//
// The window is loaded once and then only hidden by "&Zamknij": its lists, sort clause and
// frame contents carry over to the next opening. It registers itself as "FormPartiaAuj"
// with the registers' lookups (dictionaries/wybor.h) and the hints window.
#pragma once
#include <QDialog>
#include <QDate>
#include <functional>
#include <memory>

class QCheckBox;
class QColor;
class QMenu;
class QRadioButton;
namespace Ui {
class FormPartiaAuj;
}

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct Odmowa;
struct Trafienie;
struct SiatkiPartii;
struct PolaSzukania;
}  // namespace tavrel::wspolne

namespace tavrel::aujeszky {

struct DanePartiiAuj;
struct DaneSiedzibyAuj;
using wspolne::ZrodloDanych;

class FormPartiaAuj : public QDialog {
    Q_OBJECT

public:
    explicit FormPartiaAuj(QWidget* rodzic = nullptr);
    ~FormPartiaAuj() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaAuj* instancja();
    static bool zaladowana();
    // The opening without the showing: raises InicjujOkno, copies the main window's
    // working date, empties LabiNFO and binds the batches (newest first) and the first
    // batch's herd seats.
    void przygotuj();

    // The button-state procedure: `Funk` the window's buttons, both grids and the batch
    // list; `Funk1` the working-date label.
    void Klawisze(bool Funk, bool Funk1);
    // The herd seats of the current batch into the lower grid, its caption and the red line.
    void PokazSiedzibyPartii();
    // The district office of TextPowiat into LabelNazPowiat.
    void PokazNazwePowiatu();
    // The herd-seat list's caption: the current batch and its count of herd seats.
    void UstawNaglowekStad();
    // The sample limit of a herd seat of n pigs other than piglets, into the sample
    // window's LabMaxIlPr.
    static void LiczMaxIlPr(qint64 n);
    QString kodAktywnyPiw() const { return kodAktywny(); }

    // The automatic-import marker the batch-header import sets ("WczytAuto"); the next
    // successful batch save answers it, a cancelled frame drops it.
    QString kodAutoWczytania() const { return KodAutoWczytania; }
    void ustawKodAutoWczytania(const QString& k) { KodAutoWczytania = k; }
    ZrodloDanych* zrodloPartii() const { return DataPartia; }
    ZrodloDanych* zrodloSiedzib() const { return DataPartiaG; }

    // How the sample window is opened for the current herd seat (set by the module that
    // provides it); until then "&Próbki" says that it is not available.
    static void UstawOknoProbek(std::function<void(FormPartiaAuj&)> otworz);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class StronaPlikowaAuj;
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
    void podpisSiedzib(const QString& podpis);
    void podpiszSiedziby();
    void kolorOpcji();

    // Batch frame.
    void nowaPartia();
    void edycjaPartii();
    void zapiszPartie();
    void anulujPartie();
    DanePartiiAuj danePartii() const;
    QString wybraneProbkobranie() const;
    void wypelnijLekarzy();
    void wybranaLecznica();
    void rejestrLekarzy();
    void rejestrPowiatow();
    void wybierzDate(QWidget* pole, QWidget* przycisk, QWidget* ramka, bool miesiacRoboczy);
    void wybranaPodpowiedz();

    // Herd-seat frame.
    void nowaSiedziba();
    void duplikujSiedzibe();
    void edycjaSiedziby();
    void zapiszSiedzibe();
    void pobierzSiedzibe();
    void szukajNrGospod();
    bool jedenBudynek();
    void pokazRamkeSiedziby(const QString& tytul);
    void wczytajSiedzibe(bool kopia);
    DaneSiedzibyAuj daneSiedziby() const;
    void dataTerminOd();

    // Search, deletion, map.
    void otworzSzukanie();
    void zamknijSzukanie();
    void dataSzukania();
    void szukaj();
    void zaznaczTrafienie(const wspolne::Trafienie& t);
    void usunPartie();
    bool usunSiedzibe();
    void mapa();

    std::unique_ptr<Ui::FormPartiaAuj> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia;
    ZrodloDanych* DataPartiaG;
    QMenu* menu1;

    QString Sortowanie;
    QString TrybRamki;
    bool NowyWpis = false;
    QString KodAutoWczytania;
    QString StaryNrGospod;
    QString StaryBudynekNr;
    bool otwieranie = false;  // the opening binds the grids itself
};

}  // namespace tavrel::aujeszky
