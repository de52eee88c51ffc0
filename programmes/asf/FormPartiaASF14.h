// The ASF farm batch window: the month's sampling orders of pig farms (Partia of the month's
// ASF farm database, BazaProgramu) in the upper grid and the farms of the current batch
// (PartiaG: one herd seat and one sampled building each) in the lower one, with the frames
// shown one at a time over them (batch entry, farm entry, search, print choice, waiting).
// The rules the frames apply live beside it (partia_asf14.h, siedziby_asf14.h) and in the
// batch kit (programmes/common/); this class reads the controls, calls them and shows what
// they answer.
//
// The window is loaded once and then only hidden by "&Zamknij": its sort clause, options
// and form-level state carry over to the next opening. It registers itself as
// "FormPartiaASF14" with the registers' lookups (dictionaries/wybor.h).
#pragma once
#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QMenu;
namespace Ui {
class FormPartiaASF14;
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

namespace tavrel::asf {

struct DanePartiiAsf14;
struct DaneSiedzibyAsf14;
using wspolne::ZrodloDanych;

class FormPartiaASF14 : public QDialog {
    Q_OBJECT
    friend class StronaPlikowaAsf14;

public:
    explicit FormPartiaASF14(QWidget* rodzic = nullptr);
    ~FormPartiaASF14() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaASF14* instancja();
    // The opening without the showing: raises InicjujOkno, copies the main window's working
    // date, binds the batches (newest first) and the first batch's farms.
    void przygotuj();

    // The button-state procedure: `Funk` the window's buttons, both grids and the batch
    // list; `Funk1` the working-date label.
    void Klawisze(bool Funk, bool Funk1);
    // The farms of the current batch into the lower grid, with its caption.
    void OdswiezStada();
    // The farm list's caption: the current batch and its count of farms.
    void UstawNaglowekStad();
    // The district office of TextPowiat into LabelNazPowiat.
    void PokazNazwePowiatu();
    // The sex code of the laboratory information system for a sex or animal word:
    // "272001" for the female words, "271001" for any other (the word lower-cased, not
    // trimmed).
    static QString PlecCLab(const QString& plec);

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
    DanePartiiAsf14 danePartii() const;
    void wybranaLecznica();
    void rejestrLekarzy();
    void rejestrPowiatow();
    void dataPobrania();
    void dataDoLab();
    void dataWynikow();
    void wybranaPodpowiedz();
    void wybranyMaterial(int linia);
    QComboBox* material(int linia, char kolumna) const;

    // Farm frame.
    void nowaSiedziba();
    void duplikujSiedzibe();
    void edycjaSiedziby();
    void zapiszSiedzibe();
    bool usunSiedzibe(std::optional<qint64> partia = std::nullopt);
    void pokazRamkeSiedziby(const QString& tytul);
    void wczytajSiedzibe(bool kopia);
    DaneSiedzibyAsf14 daneSiedziby() const;
    bool jedenBudynek();
    void wybranyTryb(const QString& tryb);

    // Search, deletion, map, print.
    void otworzSzukanie();
    void zamknijSzukanie();
    void szukaj();
    void zaznaczTrafienie(const wspolne::Trafienie& t);
    void usunPartie();
    void mapa();
    void drukuj();
    void protokol();

    std::unique_ptr<Ui::FormPartiaASF14> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia;
    ZrodloDanych* DataPartiaG;
    QMenu* menu1;

    QString TrybEdycji;
    QString StaryNrGospodarstwa;
    QString Sortowanie;
    bool otwieranie = false;  // the opening binds the grids itself
};

}  // namespace tavrel::asf
