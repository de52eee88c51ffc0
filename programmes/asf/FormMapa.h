// The map settings dialog of the single ASF sample register: which samples the map page
// shows and the radii of the two circles around each, in whole kilometres. It answers
// whether "OK" took the choice (wybierz) and is only hidden by its buttons, so it keeps its
// choice; closed by its close box it takes nothing and starts from the defaults.
#pragma once
#include "programmes/asf/mapa_asf14.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormMapa;
}

namespace tavrel::asf {

class FormMapa : public QDialog {
    Q_OBJECT
public:
    explicit FormMapa(QWidget* rodzic = nullptr);
    ~FormMapa() override;
    // Shows the dialog modally: true when "OK" took the choice, false for "Anuluj" or its
    // close box.
    bool wybierz();
    void domyslne();
    WyborMapy wybor() const;
    int promien1() const;
    int promien2() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void kolory();
    std::unique_ptr<Ui::FormMapa> ui;
    bool wybrana_ = false;
};

// A radius text as whole kilometres (0 for an empty text); nothing for any other text.
std::optional<int> PromienKm(const QString& tekst);

}  // namespace tavrel::asf
