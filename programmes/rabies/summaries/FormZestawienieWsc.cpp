/*
 * Runs the rabies summaries window, of which one instance is kept and reused. The base class
 * supplies the period and calls the two overrides, for a printout or a sheet. Both empty the work
 * table Badanie and let PrzedDrWscGPS refill it, and they differ in what a failure of that step
 * means.
 */
#include "programmes/rabies/summaries/FormZestawienieWsc.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormZestawienieWsc.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "db/maszyneria.h"
#include "programmes/rabies/summaries/zestawienia_wsc.h"

#include <QPointer>

namespace tavrel::wscieklizna {

namespace {

// QPointer turns null by itself when the window is destroyed, so instancja() then makes a new one
// instead of returning a dangling pointer.
QPointer<FormZestawienieWsc>& okno() {
    static QPointer<FormZestawienieWsc> o;
    return o;
}

}  // namespace

FormZestawienieWsc::FormZestawienieWsc(QWidget* rodzic)
    : OknoZestawieniaRoczne(rodzic), ui(std::make_unique<Ui::FormZestawienieWsc>()) {
    db::Klepsydra klepsydra;
    // The widgets exist only after setupUi, so polacz must follow it.
    ui->setupUi(this);
    polacz({ui->MebOd, ui->MebDo, ui->ComDatOd, ui->ComDatDo, ui->ComDrukuj, ui->ComAnuluj, ui->ComToPlik, ui->ComboPIW,
            ui->LabIDPIW, ui->FrameCzekaj, ui->Frame1});
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
FormZestawienieWsc::~FormZestawienieWsc() = default;

FormZestawienieWsc* FormZestawienieWsc::instancja() {
    if (!okno()) okno() = NoweOkno<FormZestawienieWsc>(g().OknoGlowne);
    return okno();
}

// Asks without creating the window, unlike instancja().
bool FormZestawienieWsc::zaladowany() { return !okno().isNull(); }

std::optional<report::Report> FormZestawienieWsc::przygotujDruk(const QDate& od, const QDate& do_) {
    const sql::Database& robot = g().BazaRobot;
    WpiszNaglowki(NaglowekWscGPS, QString(), QString(), QString(), QString(), QString(), QString(), QString());
    // PrzedDrWscGPS adds rows year by year and does not clear the table, so old rows would
    // otherwise stay in the printout.
    CzyscTabele(robot, QStringLiteral("Badanie"), false);
    // The builder's error is shown and the printout goes on with what it gathered.
    buduj([&] { PrzedDrWscGPS(robot, kodAktywny(), od, do_); });
    return DrukWscGPS(ui->MebOd->text(), ui->MebDo->text());
}

std::optional<wymiana::Arkusz> FormZestawienieWsc::przygotujArkusz(const QDate& od, const QDate& do_) {
    const sql::Database& robot = g().BazaRobot;
    CzyscTabele(robot, QStringLiteral("Badanie"), false);
    // Unlike the printout, a sheet is not made from partial data: a failed build returns nothing.
    if (!buduj([&] { PrzedDrWscGPS(robot, kodAktywny(), od, do_); })) return std::nullopt;
    // The sheet reads its rows through a function that keeps a reference to robot, so it relies on
    // the global database and on Badanie staying filled until then.
    return ArkuszWsc(robot, QDate::currentDate());
}

}  // namespace tavrel::wscieklizna
