// The bluetongue batch window: the batches of the working month (Partia of the month's
// bluetongue database, BazaProgramu) in the upper grid and the herd seats of the current
// batch (PartiaG) in the lower one, with the frames shown one at a time over them (batch
// entry, herd-seat entry, search, the print choice, the blank protocol, the waiting
// notice). The window machinery is the kit's batch window (OknoPartii.h); the rules the
// frames apply live beside it (partia_btv.h, siedziby_btv.h, protokol_btv.h); this class
// declares the window and fills its frames.
//
// The window is loaded once and then only hidden by "&Zamknij": its sort clause, options and
// frame contents carry over to the next opening. It registers itself as "FormPartiaBTV"
// with the registers' lookups (dictionaries/wybor.h) and the sampling plan's pick. Its
// sample window is reached through the opener the main window sets (UstawOknoProbek). The
// exchange files' buttons (order file, imports, collector, results) are connected by the
// file side registered for its class (FormPartiaBTVPliki.h), which it takes as it is made.
#pragma once
#include "programmes/common/OknoPartii.h"

#include <functional>
#include <memory>

namespace Ui {
class FormPartiaBTV;
}

namespace tavrel::bluetongue {

struct DanePartiiBtv;
struct DaneSiedzibyBtv;
using wspolne::ZrodloDanych;

// What the sample window of a herd seat is set up with when it opens.
struct OtwarcieProbekBtv {
    QString labPartia;   // the batch's number
    QString labPartiaG;  // the herd seat's id
    QString labGosp;     // "Siedziba stada: <nr>, <locality>        Właściciel: <owner>"
    QString labelKod;    // the batch's district
    QString labData;     // the batch's sampling date
    bool naUzdrowieniu = false;
    qint64 partiaG = 0;  // the samples shown: Badanie of this herd seat by NrProbki
};

class FormPartiaBTV : public wspolne::OknoPartii {
    Q_OBJECT
    friend class StronaPlikowaBtv;

public:
    explicit FormPartiaBTV(QWidget* rodzic = nullptr);
    ~FormPartiaBTV() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaBTV* instancja();
    // The window's mail routine: the shared one, the window's pointer (an hourglass of a
    // file operation) set back to the default first, so that its boxes are not shown under
    // it. True when the mail program took the message.
    bool Send_Mail(const QString& Sendto, const QString& Subject, const QString& Text, const QString& Zalacznik);

    // How the sample window is opened for a herd seat (the main window sets it; until then
    // "&Próbki" says the window is not available).
    static void UstawOknoProbek(std::function<void(const OtwarcieProbekBtv&)> otworz);
    // The set-up of the sample window for the current herd seat (nothing without one).
    std::optional<OtwarcieProbekBtv> otwarcieProbek() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ladowanie();
    void przyOtwarciu() override;
    void naPartii() { OdswiezStada(); }
    void otworzOknoProbek() override;
    void kolorOpcji();

    // Batch frame.
    void wypelnijNowaPartie() override;
    void wczytajPartie() override;
    std::optional<qint64> zapiszDanePartii() override;
    void poZapisiePartii(qint64 id) override;
    DanePartiiBtv danePartii() const;
    void zmianaUzdrowienia(bool zaznaczony);
    void ustawUzdrowienie(bool zaznaczony);

    // Herd-seat frame.
    void wyczyscSiedzibe() override;
    void wczytajSiedzibe(bool kopia) override;
    std::optional<wspolne::WynikSiedziby> zapiszDaneSiedziby() override;
    void pobierzSiedzibe() override;
    DaneSiedzibyBtv daneSiedziby() const;

    // Search, deletion, print.
    void zaznaczTrafienie(const wspolne::Trafienie& t) override;
    void usunPartie() override;
    void protokol();
    void otworzPustyProtokol();
    void zamknijPustyProtokol();
    void pustyProtokol();

    std::unique_ptr<Ui::FormPartiaBTV> ui;
    bool PytajNaUzdr = false;
};

}  // namespace tavrel::bluetongue
