// The avian influenza farm batch window: the month's sampling orders of poultry farms
// (Partia of the month's AIV database, BazaProgramu) in the upper grid and the farms of the
// current batch (PartiaG: one herd seat and one sampled building each) in the lower one,
// with the frames shown one at a time over them (batch entry, farm entry, search, print
// choice, waiting). The rules the frames apply live beside it (partia_aiv.h,
// siedziby_aiv.h, salmonella_aiv.h, wymiana_aiv.h) and in the batch kit
// (programmes/common/); this class reads the controls, calls them and shows what they
// answer.
//
// The window is loaded once and then only hidden by "&Zamknij": its sort clause, options,
// year list and form-level state carry over to the next opening. It registers itself as
// "FormPartiaAIV" with the registers' lookups (dictionaries/wybor.h), which write a picked
// herd seat into its farm frame under the caller code "AIV".
#pragma once
#include <QDate>
#include <QDialog>
#include <memory>
#include <optional>

class QComboBox;
class QMenu;
namespace Ui {
class FormPartiaAIV;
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

namespace tavrel::aiv {

struct DanePartiiAiv;
struct DaneSiedzibyAiv;
struct NaglowekWynikowAiv;
using wspolne::ZrodloDanych;

class FormPartiaAIV : public QDialog {
    Q_OBJECT

public:
    explicit FormPartiaAIV(QWidget* rodzic = nullptr);
    ~FormPartiaAIV() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaAIV* instancja();
    // The opening without the showing: the heading, InicjujOkno raised, the main window's
    // working date copied, the batches bound (newest first) with the first batch's farms.
    void przygotuj(const QString& naglowek);

    // The button-state procedure: `Funk` the window's buttons, both grids and the batch
    // list; `Funk1` the working-date label.
    void Klawisze(bool Funk, bool Funk1);
    // The farms of the current batch into the lower grid, with its caption.
    void OdswiezStada();
    // The farm list's caption: the current batch and its count of farms.
    void UstawNaglowekStad();
    // The district office of TextPowiat into LabelNazPowiat.
    void PokazNazwePowiatu();
    // The samples of the current farm in the sample window; nothing without a farm.
    void OtworzProbki();
    // The base list of materials into a material box (its text emptied).
    static void WypelnijMaterialy(QComboBox* c);
    // The box to the right of a material box refilled for the material `zrodlo` shows.
    static void DopasujMaterial(QComboBox* zrodlo, QComboBox* cel);

    // The automatic-import marker the batch-header import sets ("WczytAuto").
    QString TrybWczytania;
    bool NowyWpis = false;
    QString TrybRamki;
    QString NrGospodPrzedEdycja;

    ZrodloDanych* zrodloPartii() const { return DataPartia; }
    ZrodloDanych* zrodloSiedzib() const { return DataPartiaG; }
    QDate dataRobocza() const;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pierwszaAktywacja();
    void lataRoku();
    void sortuj(bool siatkaPartii, int kolumna);
    void uklad();
    QString kodAktywny() const;
    void pokazOdmowe(const wspolne::Odmowa& o);
    wspolne::SiatkiPartii siatki() const;
    wspolne::PolaSzukania polaSzukania() const;
    wspolne::PolaSiedzibySwin polaSiedziby() const;
    QComboBox* material(int linia, char kolumna) const;

    // Batch frame.
    void nowaPartia();
    void edycjaPartii();
    void zapiszPartie();
    void anulujPartie();
    DanePartiiAiv danePartii() const;
    void wybranaLecznica();
    void dataPobrania();
    void dataDoLab();
    void wybranaPodpowiedz();

    // Farm frame.
    void nowaSiedziba();
    void duplikujSiedzibe();
    void edycjaSiedziby();
    void zapiszSiedzibe();
    bool usunSiedzibe(std::optional<qint64> partia = std::nullopt);
    void pokazRamkeSiedziby(const QString& tytul);
    void wczytajSiedzibe(bool kopia);
    DaneSiedzibyAiv daneSiedziby() const;
    bool jedenBudynek();
    void pobierzSiedzibe();

    // Search, deletion, map, print, file.
    void otworzSzukanie();
    void zamknijSzukanie();
    void szukaj();
    void usunPartie();
    void drukuj();
    void protokol();
    void plikMail();
    void wczytajWyniki();
    void oznaczPartie(qint64 partia, const NaglowekWynikowAiv& n);

    std::unique_ptr<Ui::FormPartiaAIV> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia;
    ZrodloDanych* DataPartiaG;
    QMenu* menu1;

    QString Sortowanie;
    QString plikNaglowka;  // the order file the header import read, for the automatic load
    bool otwieranie = false;  // the opening binds the grids itself
};

}  // namespace tavrel::aiv
