// The avian influenza sample window: the kit's sample window (programmes/common/
// BazaOknaProbek.h) over the farm current in the batch window, with this programme's
// boxes: the sample's identification number, the PCR test asked for and its result, the
// interview. The save runs the checks of probki_aiv.h; a farm takes any number of samples;
// the species list is the birds' and starts empty at every opening.
//
// The window is made once and only hidden when closed, so its sort order and options last
// from one farm to the next; it sets itself up at every opening, whichever way it is
// opened.
#pragma once
#include "programmes/common/BazaOknaProbek.h"

#include <memory>

namespace Ui {
class FormBadanieAIV;
}

namespace tavrel::wspolne {
class OknoPartii;
}

namespace tavrel::aiv {

struct ProbkaAiv;

class FormBadanieAIV : public wspolne::BazaOknaProbek {
    Q_OBJECT
public:
    explicit FormBadanieAIV(QWidget* rodzic = nullptr);
    ~FormBadanieAIV() override;

    static FormBadanieAIV* instancja();
    // Fills the labels and the list for the batch window's current farm (the window that
    // opens this one: its batches and farms are all that is read of it); nothing happens
    // when that window lists no farm. Answers whether it was prepared.
    bool przygotuj(wspolne::OknoPartii& partie);
    // Prepares and shows the window modally.
    static void otworz(wspolne::OknoPartii& partie);

private:
    void otwarcie() override;
    void wyczyscWlasne(bool seria) override;
    void wczytaj() override;
    wspolne::WynikProbki zapiszProbke() override;
    ProbkaAiv probka() const;

    std::unique_ptr<Ui::FormBadanieAIV> ui;
};

}  // namespace tavrel::aiv
