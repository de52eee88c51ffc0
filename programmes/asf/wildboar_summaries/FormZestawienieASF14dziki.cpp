/*
 * Prints the wild boar reports and makes the spreadsheet of shot boars from the choices in the
 * window. Both paths form an OkresDzikow from the active district code, the direction label and
 * the two dates, clear work tables in BazaRobot and let a builder fill them. The printout or sheet
 * is made afterwards, so clearing, building and output must keep that order.
 */
#include "programmes/asf/wildboar_summaries/FormZestawienieASF14dziki.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormZestawienieASF14dziki.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "db/maszyneria.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/asf/wildboar_summaries/zestawienia_dzikow.h"

#include <QPointer>

namespace tavrel::asf {

namespace {

QPointer<FormZestawienieASF14dziki>& oknoZestawieniaDzikow() {
    static QPointer<FormZestawienieASF14dziki> o;
    return o;
}

}  // namespace

FormZestawienieASF14dziki::FormZestawienieASF14dziki(QWidget* rodzic)
    : OknoZestawieniaRoczne(rodzic), ui(std::make_unique<Ui::FormZestawienieASF14dziki>()) {
    db::Klepsydra klepsydra;
    ui->setupUi(this);
    // The label is the stored choice, not mere decoration: both output methods read the direction
    // back from its text. It is set here because `clicked` is not emitted for the button that
    // starts out checked.
    ui->LabKierunek->setText(QStringLiteral("DO"));
    polacz({ui->MebOd, ui->MebDo, ui->ComDatOd, ui->ComDatDo, ui->ComDrukuj, ui->ComAnuluj, ui->ComToPlik, ui->ComboPIW,
            ui->LabIDPIW, ui->FrameCzekaj, ui->Frame1});
    connect(ui->OptASFDO, &QRadioButton::clicked, this, [this] { ui->LabKierunek->setText(QStringLiteral("DO")); });
    connect(ui->OptASFDP, &QRadioButton::clicked, this, [this] { ui->LabKierunek->setText(QStringLiteral("DP")); });
}

// Defined here, where the generated Ui class is complete; the unique_ptr could not delete it from
// a header that only declares it.
FormZestawienieASF14dziki::~FormZestawienieASF14dziki() = default;

FormZestawienieASF14dziki* FormZestawienieASF14dziki::instancja() {
    if (!oknoZestawieniaDzikow()) oknoZestawieniaDzikow() = NoweOkno<FormZestawienieASF14dziki>(g().OknoGlowne);
    return oknoZestawieniaDzikow();
}

bool FormZestawienieASF14dziki::zaladowany() { return !oknoZestawieniaDzikow().isNull(); }

std::optional<report::Report> FormZestawienieASF14dziki::przygotujDruk(const QDate& od, const QDate& do_) {
    const OkresDzikow okres{kodAktywny(), ui->LabKierunek->text(), od, do_};
    const sql::Database& robot = g().BazaRobot;
    // The list of shot boars is the fallback when neither of the other two options is checked.
    const RaportDzikow r = ui->OptSzczegolDodWat->isChecked() ? RaportDzikow::SzczegolDodWat
                           : ui->OptWynikBrak->isChecked()    ? RaportDzikow::WynikBrak
                                                              : RaportDzikow::Odstrzelone;
    DrukDzikow d = OpisDrukuDzikow(r, okres.rodzaj, ui->MebOd->text(), ui->MebDo->text());
    // A builder's error is shown and the printout goes on with what it gathered.
    const QString naglowek2 = r == RaportDzikow::WynikBrak ? QStringLiteral("Współrzędne") : QString();
    WpiszNaglowki(d.naglowek, naglowek2, QString(), QString(), QString(), QString(), QString(), QString());
    if (r == RaportDzikow::Odstrzelone) {
        buduj([&] { CzyscTabele(robot, QStringLiteral("ProbkaASF14"), false); });
        buduj([&] { PrzedDrDzikiOdstrzelone(robot, okres); });
    } else {
        // Clearing and building are separate buduj calls, so an error in the first does not keep
        // the second from running.
        buduj([&] { CzyscTabeleDziki(robot); });
        buduj([&] {
            if (r == RaportDzikow::SzczegolDodWat) PrzedDrDzikiSzczegolDodWat(robot, okres);
            else PrzedDrDzikiWynikBrak(robot, okres);
        });
        // Only the missing results report is given up when SerWynik is empty; the other two go on
        // to print without this check.
        if (r == RaportDzikow::WynikBrak && !robot.first(QStringLiteral("SELECT 1 FROM SerWynik"))) {
            PokazInfo(QStringLiteral("Brak danych spełniających ustawione kryteria!"), QStringLiteral("INFORMACJA"));
            return std::nullopt;
        }
    }
    return d.raport;
}

std::optional<wymiana::Arkusz> FormZestawienieASF14dziki::przygotujArkusz(const QDate& od, const QDate& do_) {
    const sql::Database& robot = g().BazaRobot;
    CzyscTabele(robot, QStringLiteral("ProbkaASF14"), false);
    // Only the list has a sheet; the other two choices leave the work table empty.
    if (!ui->OptDzikiOdstrzelone->isChecked()) return std::nullopt;
    const OkresDzikow okres{kodAktywny(), ui->LabKierunek->text(), od, do_};
    // Stricter than the printout: if the builder fails, no sheet is made, so a partly filled table
    // is not exported.
    if (!buduj([&] { PrzedDrDzikiOdstrzelone(robot, okres); })) return std::nullopt;
    return ArkuszDzikow(robot, QDate::currentDate());
}

}  // namespace tavrel::asf
