// The herd-status report window and the permanent-monitoring report window, twins over
// the month's vaccination file: a month row and a cumulative row of the active district
// (in the monitoring window one pair per examination number), shown in two grids and
// edited one at a time in the frame, the cumulative row summed from the previous month's
// and this month's. The monitoring window also asks before it makes an examination's
// rows, upgrades an older month file on every load, counts the examined herds of the
// month from the year's Aujeszky files and deletes an examination's rows.
#pragma once
#include "exports/sprawozdania/okno_miesiaca.h"

#include <memory>

namespace Ui {
class OknoStatusow;
}

namespace tavrel::sprawozdania {

class OknoStatusow : public OknoMiesiaca {
    Q_OBJECT
public:
    ~OknoStatusow() override;
    // The load of the chosen month (and examination): WczytajSprawozdanie.
    void OdswiezSprawozdanie() override;
    void WczytajSprawozdanie() { OdswiezSprawozdanie(); }
    // The examination number in force: the list's text trimmed, "" read as "1".
    QString badanie() const;

protected:
    OknoStatusow(const Raport& raport, bool monitoring, QWidget* rodzic);

private:
    bool potwierdzWiersze(const QString& klucz) override;
    void bladWczytania(const Blad& b) override;
    void przyPierwszejAktywacji() override;
    void edytuj(bool narastajaco);
    void zapisz();
    void usun();
    void zbadane();

    std::unique_ptr<Ui::OknoStatusow> ui;
    bool monitoring;
    wspolne::ZrodloDanych* DataDane;
    wspolne::ZrodloDanych* DataNar;
};

class FormSzczepStatusy : public OknoStatusow {
    Q_OBJECT
public:
    explicit FormSzczepStatusy(QWidget* rodzic = nullptr);
    static FormSzczepStatusy* instancja();
};

class FormSzczepStalyM : public OknoStatusow {
    Q_OBJECT
public:
    explicit FormSzczepStalyM(QWidget* rodzic = nullptr);
    static FormSzczepStalyM* instancja();
};

}  // namespace tavrel::sprawozdania
