// The Aujeszky sample window: the kit's sample window (programmes/common/BazaOknaProbek.h)
// over the herd seat current in the batch window, with this programme's boxes: the ELISA
// and overall results, the disease signs (voivodeship "16"), the species and its sexes from
// the dictionaries. The save runs the checks of probki_auj.h; "&Dodaj" keeps to the herd
// seat's limits; "&Zmień Nr" renumbers from the selected sample down.
//
// The window is made once and only hidden when closed, so its state (sort order, frame,
// options) lasts from one herd seat to the next.
#pragma once
#include "programmes/common/BazaOknaProbek.h"

#include <memory>

namespace Ui {
class FormBadanieAuj;
}

namespace tavrel::wspolne {
class OknoPartii;
}

namespace tavrel::aujeszky {

struct ProbkaAuj;

class FormBadanieAuj : public wspolne::BazaOknaProbek {
    Q_OBJECT
public:
    explicit FormBadanieAuj(QWidget* rodzic = nullptr);
    ~FormBadanieAuj() override;

    static FormBadanieAuj* instancja();
    // Prepares the window for the batch window's current herd seat (header, limit, list);
    // nothing happens when that window lists no herd seat. Answers whether it was prepared.
    bool przygotuj(wspolne::OknoPartii& partie);
    // Prepares and shows the window modally.
    static void otworz(wspolne::OknoPartii& partie);

    // The herd seat's sample limit (hidden LabMaxIlPr).
    void ustawMaxIlPr(const QString& limit);
    // The sample limit of a herd seat of n pigs other than piglets, into the window's
    // LabMaxIlPr.
    static void LiczMaxIlPr(qint64 n);

private:
    void otwarcie() override;
    void regulyOtwarcia() override;
    void gatunekZmieniony() override;
    Dodanie limitDodania() override;
    void wyczyscWlasne(bool seria) override;
    void wczytaj() override;
    wspolne::WynikProbki zapiszProbke() override;
    void kolorNieBadaj(bool z) override;
    ProbkaAuj probka() const;
    void zmienNumery();

    std::unique_ptr<Ui::FormBadanieAuj> ui;
};

}  // namespace tavrel::aujeszky
