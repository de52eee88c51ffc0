// The rabies summaries window: a period of shooting dates and one printout, the shooting
// dates and coordinates of the animals sampled for rabies ("Miejsce odstrzału GPS",
// zestawienia_wsc.h builds it), which "-> .xls" also saves as a sheet. The main window's
// entry opens the working year's rabies file, fills the period and shows it modally;
// "&Anuluj" only hides it.
#pragma once
#include "programmes/summaries/OknoZestawieniaRoczne.h"

#include <memory>

namespace Ui {
class FormZestawienieWsc;
}

namespace tavrel::wscieklizna {

class FormZestawienieWsc : public zestawienia::OknoZestawieniaRoczne {
    Q_OBJECT
public:
    explicit FormZestawienieWsc(QWidget* rodzic = nullptr);
    ~FormZestawienieWsc() override;
    static FormZestawienieWsc* instancja();
    static bool zaladowany();

protected:
    std::optional<report::Report> przygotujDruk(const QDate& od, const QDate& do_) override;
    std::optional<wymiana::Arkusz> przygotujArkusz(const QDate& od, const QDate& do_) override;

private:
    std::unique_ptr<Ui::FormZestawienieWsc> ui;
};

}  // namespace tavrel::wscieklizna
