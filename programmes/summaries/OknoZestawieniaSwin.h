// The summaries window of the pig programmes (Aujeszky, ASF farms): one report of the
// programme's catalogue over the batches sampled in a period of the working year, narrowed
// by the district, the sampling round (where the programme keeps one), the species, the
// locality, the herd number, the herd type and status, paid sampling and sampling on
// recovery. Each report option shows the species, locality and herd-number filters its
// report reads (some leave them as the option before did); a hidden filter does not apply.
// The window is loaded once and hidden by "&Anuluj", keeping its filters for the next
// opening; each opening that asks it (przygotujOtwarcie) resets the district, herd filters
// and year lists.
// A programme's window declares what differs: its heading, species, rounds, the options it
// offers and their captions, and the catalogue "&Drukuj" runs.
#pragma once
#include "programmes/summaries/OknoZestawienia.h"

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class OknoZestawieniaSwin;
}

namespace tavrel::zestawienia {

struct UstawieniaOknaSwin {
    QString nazwa;      // the window's objectName
    QString prefiks;    // the month files ("Auj", "ASF"): the locality list's walk
    QString naglowek;   // the heading label
    QString gatunek;    // the species the window loads with
    bool rundy = true;  // the frame "Próbkobranie" (a programme without rounds hides it)
    QStringList ukryteOpcje{};  // report options the programme does not offer
    QList<std::pair<QString, QString>> podpisy{};  // option captions of the programme's own
    std::function<const QList<Opcja>&()> opcje;
};

class OknoZestawieniaSwin : public OknoZestawienia {
    Q_OBJECT
public:
    ~OknoZestawieniaSwin() override;

protected:
    OknoZestawieniaSwin(QWidget* rodzic, UstawieniaOknaSwin u);
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    Filtry filtry() const override;
    Warunki warunki() const override;
    bool rokRoboczy() const override { return true; }
    QString opcja() const override;
    const QList<Opcja>& opcje() const override;
    bool przedDrukiem(Zadanie& z) override;
    void poOdmowie(PowodOdmowy o) override;

private:
    FiltrySwin filtrySwin() const;
    void ladowanie();
    void pierwszaAktywacja();
    // The species, locality and herd-number filters of a report option.
    void pokaz(bool gatunek, std::optional<bool> miejsceIStado);
    UstawieniaOknaSwin ust;
    std::unique_ptr<Ui::OknoZestawieniaSwin> ui;
};

}  // namespace tavrel::zestawienia
