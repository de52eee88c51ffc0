// The avian influenza farm batch window: the month's sampling orders of poultry farms
// (Partia of the month's AIV database, BazaProgramu) in the upper grid and the farms of the
// current batch (PartiaG: one herd seat and one sampled building each) in the lower one,
// with the frames shown one at a time over them (batch entry, farm entry, search, print
// choice, waiting). The window machinery is the kit's batch window (OknoPartii.h); the
// rules the frames apply live beside it (partia_aiv.h, siedziby_aiv.h, salmonella_aiv.h);
// this class declares the window and fills its frames.
//
// The window is loaded once and then only hidden by "&Zamknij": its sort clause, options,
// year list and form-level state carry over to the next opening. It registers itself as
// "FormPartiaAIV" with the registers' lookups (dictionaries/wybor.h), which write a picked
// herd seat into its farm frame under the caller code "AIV". The exchange files' buttons
// (order file and mail, header and order-file imports, results) are connected by the file
// side registered for its class (FormPartiaAIVPliki.h), which it takes as it is made.
#pragma once
#include "programmes/common/OknoPartii.h"

#include <memory>

class QComboBox;
namespace Ui {
class FormPartiaAIV;
}

namespace tavrel::aiv {

struct DanePartiiAiv;
struct DaneSiedzibyAiv;
using wspolne::ZrodloDanych;

class FormPartiaAIV : public wspolne::OknoPartii {
    Q_OBJECT
    friend class StronaPlikowaAiv;

public:
    explicit FormPartiaAIV(QWidget* rodzic = nullptr);
    ~FormPartiaAIV() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaAIV* instancja();
    // The base list of materials into a material box (its text emptied).
    static void WypelnijMaterialy(QComboBox* c);
    // The box to the right of a material box refilled for the material `zrodlo` shows.
    static void DopasujMaterial(QComboBox* zrodlo, QComboBox* cel);

private:
    void lataRoku();
    void przyOtwarciu() override;
    void otworzOknoProbek() override;
    bool kolektorDozwolony() const override;
    QComboBox* material(int linia, char kolumna) const;

    // Batch frame.
    void wypelnijNowaPartie() override;
    void wczytajPartie() override;
    std::optional<qint64> zapiszDanePartii() override;
    DanePartiiAiv danePartii() const;
    void dataDoLab();

    // Farm frame.
    void wyczyscSiedzibe() override;
    void wczytajSiedzibe(bool kopia) override;
    std::optional<wspolne::WynikSiedziby> zapiszDaneSiedziby() override;
    void pobierzSiedzibe() override;
    DaneSiedzibyAiv daneSiedziby() const;

    // Print.
    void protokol();

    std::unique_ptr<Ui::FormPartiaAIV> ui;
};

}  // namespace tavrel::aiv
