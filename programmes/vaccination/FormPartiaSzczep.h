// The vaccination window: the month's vaccination records of pig herds against Aujeszky's
// disease (PARTIA of the month's vaccination file, BazaProgramu) in the upper grid, the
// numbers of the current record's vaccinated breeding animals of one category (Badanie)
// in the lower one, and the frames shown one at a time over them: the record frame, the
// number frame, the waiting and progress frames of the file operations. The rules live
// beside it (szczepienia.h); this class reads the controls, calls them and shows what they
// answer.
//
// The window is loaded once and then only hidden by "&Zamknij": its mode, flags and sort
// clause carry over to the next opening. It registers itself as "FormPartiaSzczep" with
// the registers' lookups (dictionaries/wybor.h). The exchange files' buttons (the record,
// day and month files out and their import) are connected by the file side registered
// for its class (FormPartiaSzczepPliki.h), which it takes as it is made.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"

#include <QDialog>
#include <QString>
#include <QDate>
#include <memory>
#include <optional>

class QMenu;
namespace Ui {
class FormPartiaSzczep;
}

namespace tavrel {
struct Odmowa;
}  // namespace tavrel

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct SiatkiPartii;
}  // namespace tavrel::wspolne

namespace tavrel::szczepienia {

struct DaneSzczepienia;
using wspolne::ZrodloDanych;

class FormPartiaSzczep : public QDialog {
    Q_OBJECT
    friend class StronaPlikowaSzczep;

public:
    explicit FormPartiaSzczep(QWidget* rodzic = nullptr);
    ~FormPartiaSzczep() override;

    static FormPartiaSzczep* instancja();
    // The opening without the showing: the heading, the working date, LabiNFO emptied,
    // the records newest first, the set-up of the first activation asked for.
    void przygotuj(const QString& tytul = {});

    // The list's buttons and grids (`Funk`) and the working-date label (`Funk1`).
    void Klawisze(bool Funk, bool Funk1);
    // The current record's numbers of the category, joined by ", ".
    QString UstawCiag(const QString& Typ) const;

    QString Tryb;
    bool NowaPartia = false;
    bool Zapisano = false;
    QString PorzadekListy;

    ZrodloDanych* zrodloPartii() const { return DataPartia; }
    ZrodloDanych* zrodloNumerow() const { return DataPartiaG; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    wspolne::SiatkiPartii siatki() const;
    void pierwszaAktywacja();
    void wybranyRekord();
    void sortuj(bool siatkaPartii, int kolumna);
    void pokazOdmowe(const Odmowa& o);
    QDate dataOkna() const;
    std::optional<std::pair<qint64, qint64>> edytowany() const;

    // Record frame.
    void nowaPartia();
    void edycja();
    void anuluj();
    void usun();
    bool zapisz();
    void zapiszOnly();
    DaneSzczepienia dane() const;
    void ustawRunde(const QString& runda);
    QString runda() const;
    void dataSzczep();
    void wybranaLecznica();
    void wypelnijListySzczepionek();

    // Numbers.
    void wybranaKategoria(int i);
    void OdswiezListeNumerow();
    void PokazIloscSztuk();
    bool SprCzyZapisane();
    void nowyNumer();
    void edycjaNumeru();
    void zapiszNumer();
    void usunNumer();
    int kategoria() const;

    // Vaccine register.
    void KlawiszeSz(bool wlaczone);
    void nowaSzczepionka();
    void edycjaSzczepionki();
    void zapiszSzczepionke();
    void ukryjRejestr();

    // Protocol.
    void drukuj();
    void protokol();

    std::unique_ptr<Ui::FormPartiaSzczep> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia;
    ZrodloDanych* DataPartiaG;
    ZrodloDanych* DataSz;
    QMenu* menu1 = nullptr;
    bool NowyNumer = false;
    bool NowaSzczepionka = false;
    bool otwieranie = false;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::szczepienia
