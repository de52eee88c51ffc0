// The eradication report window: the month's report of Aujeszky testing and control in
// the district, one month row and one cumulative row per sampling round, kept in the
// month's vaccination file. The window chooses the month (of the working year), the
// district and the round, opens or creates the month file and gives an empty month its
// six rows, shows the month rows and the cumulative rows in two grids, edits one row at a
// time in its frame (the counts typed, carried over from the previous month, summed with
// it, or counted from the month's Aujeszky file) and sends the month's four report tables
// to the voivodeship office in one file.
//
// The frame saves into the row it was opened on, whatever row the grids show when
// "&Zapisz" is pressed. A month file that can be neither found nor created leaves the
// grids empty and the edit buttons without effect; the month held before is never shown
// under the chosen month's heading.
#pragma once
#include "exports/sprawozdania/okno_miesiaca.h"

#include <memory>

namespace Ui {
class FormSzczepBadZwalcz;
}

namespace tavrel::sprawozdania {

class FormSzczepBadZwalcz : public OknoMiesiaca {
    Q_OBJECT
public:
    explicit FormSzczepBadZwalcz(QWidget* rodzic = nullptr);
    ~FormSzczepBadZwalcz() override;
    static FormSzczepBadZwalcz* instancja();

    void OdswiezSprawozdanie() override;
    void UstawLegende(const QString& probobranie);
    // The completeness check before sending: the month file at `nazwa` opened anew as the
    // window's month database; false after the message about the first gap.
    bool SprPrzedWyslij(const QString& nazwa, const QString& mc);

private:
    void przyPierwszejAktywacji() override;
    void wyborPowiatu() override;
    void edytuj(bool narastajaco);
    void zapisz();
    void wyslij();
    enum class Liczenie { Zbadano, Dodatnie, Zaszczepiono };
    void liczenie(Liczenie co);

    std::unique_ptr<Ui::FormSzczepBadZwalcz> ui;
    wspolne::ZrodloDanych* DataDane;
    wspolne::ZrodloDanych* DataNar;
};

}  // namespace tavrel::sprawozdania
