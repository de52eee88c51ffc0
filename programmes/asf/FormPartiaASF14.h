// The ASF farm batch window: the month's sampling orders of pig farms (Partia of the month's
// ASF farm database, BazaProgramu) in the upper grid and the farms of the current batch
// (PartiaG: one herd seat and one sampled building each) in the lower one, with the frames
// shown one at a time over them (batch entry, farm entry, search, print choice, waiting).
// The window machinery is the kit's batch window (OknoPartii.h); the rules the frames apply
// live beside it (partia_asf14.h, siedziby_asf14.h); this class declares the window and
// fills its frames.
//
// The window is loaded once and then only hidden by "&Zamknij": its sort clause, options
// and form-level state carry over to the next opening. It registers itself as
// "FormPartiaASF14" with the registers' lookups (dictionaries/wybor.h).
#pragma once
#include "programmes/common/OknoPartii.h"

#include <memory>

class QComboBox;
namespace Ui {
class FormPartiaASF14;
}

namespace tavrel::asf {

struct DanePartiiAsf14;
struct DaneSiedzibyAsf14;
using wspolne::ZrodloDanych;

class FormPartiaASF14 : public wspolne::OknoPartii {
    Q_OBJECT
    friend class StronaPlikowaAsf14;

public:
    explicit FormPartiaASF14(QWidget* rodzic = nullptr);
    ~FormPartiaASF14() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaASF14* instancja();
    // The sex code of the laboratory information system for a sex or animal word:
    // "272001" for the female words, "271001" for any other (the word lower-cased, not
    // trimmed).
    static QString PlecCLab(const QString& plec);

private:
    void ladowanie();
    void przyOtwarciu() override;
    void otworzOknoProbek() override;

    // Batch frame.
    void wypelnijNowaPartie() override;
    void wczytajPartie() override;
    std::optional<qint64> zapiszDanePartii() override;
    DanePartiiAsf14 danePartii() const;
    void dataDoLab();
    void wybranyMaterial(int linia);
    QComboBox* material(int linia, char kolumna) const;

    // Farm frame.
    void wyczyscSiedzibe() override;
    void wczytajSiedzibe(bool kopia) override;
    std::optional<wspolne::WynikSiedziby> zapiszDaneSiedziby() override;
    void pobierzSiedzibe() override;
    DaneSiedzibyAsf14 daneSiedziby() const;
    void wybranyTryb(const QString& tryb);

    void protokol();

    std::unique_ptr<Ui::FormPartiaASF14> ui;
};

}  // namespace tavrel::asf
