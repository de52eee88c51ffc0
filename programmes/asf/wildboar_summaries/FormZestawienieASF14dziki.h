// The wild-boar summaries window: a period of sampling dates, the register kind (wild boar
// shot "DO" or found dead "DP") and one of three printouts over the yearly single-sample
// registers of the active district (zestawienia_dzikow.h builds them), and the list of the
// shot or dead wild boar as a sheet ("-> .xls"). The main window's entry fills the period
// and the kind and shows it modally; "&Anuluj" only hides it, so the report choice
// survives until the next opening.
#pragma once
#include "programmes/summaries/OknoZestawieniaRoczne.h"

#include <memory>

namespace Ui {
class FormZestawienieASF14dziki;
}

namespace tavrel::asf {

class FormZestawienieASF14dziki : public zestawienia::OknoZestawieniaRoczne {
    Q_OBJECT
public:
    explicit FormZestawienieASF14dziki(QWidget* rodzic = nullptr);
    ~FormZestawienieASF14dziki() override;
    static FormZestawienieASF14dziki* instancja();
    static bool zaladowany();

protected:
    std::optional<report::Report> przygotujDruk(const QDate& od, const QDate& do_) override;
    std::optional<wymiana::Arkusz> przygotujArkusz(const QDate& od, const QDate& do_) override;

private:
    std::unique_ptr<Ui::FormZestawienieASF14dziki> ui;
};

}  // namespace tavrel::asf
