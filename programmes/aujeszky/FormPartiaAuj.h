// The Aujeszky batch window: the batches of the working month (Partia of the month's
// Aujeszky database, BazaProgramu) in the upper grid and the herd seats of the current
// batch (PartiaG) in the lower one, with the frames shown one at a time over them (batch
// entry, herd-seat entry, search, the due lists' period, the waiting notice, the print
// choice). The window machinery is the kit's batch window (OknoPartii.h); the rules the
// frames apply live beside it (partia_auj.h, siedziby_auj.h); this class declares the
// window and fills its frames.
//
// The window is loaded once and then only hidden by "&Zamknij": its lists, sort clause and
// frame contents carry over to the next opening. It registers itself as "FormPartiaAuj"
// with the registers' lookups (dictionaries/wybor.h) and the hints window.
#pragma once
#include "programmes/common/OknoPartii.h"

#include <functional>
#include <memory>

namespace Ui {
class FormPartiaAuj;
}

namespace tavrel::aujeszky {

struct DanePartiiAuj;
struct DaneSiedzibyAuj;
using wspolne::ZrodloDanych;

class FormPartiaAuj : public wspolne::OknoPartii {
    Q_OBJECT

public:
    explicit FormPartiaAuj(QWidget* rodzic = nullptr);
    ~FormPartiaAuj() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaAuj* instancja();
    static bool zaladowana();

    // The herd seats of the current batch into the lower grid, its caption and the red line.
    void PokazSiedzibyPartii() { OdswiezStada(); }
    QString kodAktywnyPiw() const { return kodAktywny(); }

    // The automatic-import marker the batch-header import sets ("WczytAuto"); the next
    // successful batch save answers it, a cancelled frame drops it.
    QString kodAutoWczytania() const { return TrybWczytania; }
    void ustawKodAutoWczytania(const QString& k) { TrybWczytania = k; }

    // How the sample window is opened for the current herd seat (set by the module that
    // provides it); until then "&Próbki" says that it is not available.
    static void UstawOknoProbek(std::function<void(FormPartiaAuj&)> otworz);

private:
    friend class StronaPlikowaAuj;
    void ladowanie();
    void przyOtwarciu() override;
    void pytanieOTerminach();
    void otworzProbki() override;
    void otworzOknoProbek() override;
    bool kolektorDozwolony() const override;
    void kolorOpcji();

    // Batch frame.
    void wypelnijNowaPartie() override;
    void wczytajPartie() override;
    std::optional<qint64> zapiszDanePartii() override;
    void poZapisiePartii(qint64 id) override;
    void bladZapisuPartii() override;
    DanePartiiAuj danePartii() const;
    QString wybraneProbkobranie() const;
    void dataPobrania() override;
    void wybierzDate(QWidget* pole, QWidget* przycisk, QWidget* ramka, bool miesiacRoboczy);

    // Herd-seat frame.
    void wyczyscSiedzibe() override;
    void wczytajSiedzibe(bool kopia) override;
    std::optional<wspolne::WynikSiedziby> zapiszDaneSiedziby() override;
    void pobierzSiedzibe() override;
    bool jedenBudynekMozliwy() const override;
    DaneSiedzibyAuj daneSiedziby() const;
    void dataTerminOd();

    // Search, deletion.
    void zaznaczTrafienie(const wspolne::Trafienie& t) override;
    void usunPartie() override;
    bool usunSiedzibe(std::optional<qint64> partia = std::nullopt) override;

    std::unique_ptr<Ui::FormPartiaAuj> ui;
    // The file side's name of the automatic-import marker.
    QString& KodAutoWczytania = TrybWczytania;
};

}  // namespace tavrel::aujeszky
