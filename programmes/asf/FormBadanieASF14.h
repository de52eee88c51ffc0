// The ASF farm sample window: the kit's sample window (programmes/common/BazaOknaProbek.h)
// over the farm current in the batch window, with this programme's boxes: the PCR and
// ELISA tests asked for and their results, the interview. The save runs the checks of
// probki_asf14.h (the sixth a question); "&Dodaj" keeps to the farm's number of samples to
// take.
//
// The window is made once and only hidden when closed, so its sort order and options last
// from one farm to the next.
#pragma once
#include "programmes/common/BazaOknaProbek.h"

#include <memory>

namespace Ui {
class FormBadanieASF14;
}

namespace tavrel::wspolne {
class OknoPartii;
}

namespace tavrel::asf {

struct ProbkaAsf14;

class FormBadanieASF14 : public wspolne::BazaOknaProbek {
    Q_OBJECT
public:
    explicit FormBadanieASF14(QWidget* rodzic = nullptr);
    ~FormBadanieASF14() override;

    static FormBadanieASF14* instancja();
    // Fills the labels and the list for the batch window's current farm; nothing happens
    // when that window lists no farm. Answers whether it was prepared.
    bool przygotuj(wspolne::OknoPartii& partie);
    // Prepares and shows the window modally.
    static void otworz(wspolne::OknoPartii& partie);

private:
    void otwarcie() override;
    Dodanie limitDodania() override;
    void wyczyscWlasne(bool seria) override;
    void wczytaj() override;
    wspolne::WynikProbki zapiszProbke() override;
    ProbkaAsf14 probka() const;

    std::unique_ptr<Ui::FormBadanieASF14> ui;
};

}  // namespace tavrel::asf
