#include "programmes/asf/wildboar_summaries/FormZestawienieASF14dziki.h"
#include "ui_FormZestawienieASF14dziki.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "programmes/asf/wildboar_summaries/zestawienia_dzikow.h"

#include <QApplication>
#include <QPointer>

namespace tavrel::asf {

namespace {

QPointer<FormZestawienieASF14dziki>& okno() {
    static QPointer<FormZestawienieASF14dziki> o;
    return o;
}

FormZestawienieASF14dziki::Drukarka& drukarka() {
    static FormZestawienieASF14dziki::Drukarka d;
    return d;
}

// What the print control answers when a report has no rows to show.
constexpr int BrakDanychWydruku = 20534;
const QString BrakDanych = QStringLiteral("Brak danych spełniających ustawione kryteria!");

}  // namespace

FormZestawienieASF14dziki::FormZestawienieASF14dziki(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormZestawienieASF14dziki>()) {
    db::Klepsydra klepsydra;
    ui->setupUi(this);
    ui->LabKierunek->setText(QStringLiteral("DO"));
    ui->FrameCzekaj->hide();
    ui->ComboPIW->setEnabled(false);
    ustawPowiat();
    connect(ui->OptASFDO, &QRadioButton::clicked, this, [this] { ui->LabKierunek->setText(QStringLiteral("DO")); });
    connect(ui->OptASFDP, &QRadioButton::clicked, this, [this] { ui->LabKierunek->setText(QStringLiteral("DP")); });
    connect(ui->ComDatOd, &QPushButton::clicked, this, [this] { data(true); });
    connect(ui->ComDatDo, &QPushButton::clicked, this, [this] { data(false); });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormZestawienieASF14dziki::drukuj);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
    // The spreadsheet file is not offered yet.
    ui->ComToPlik->setEnabled(false);
}

FormZestawienieASF14dziki::~FormZestawienieASF14dziki() = default;

FormZestawienieASF14dziki* FormZestawienieASF14dziki::instancja() {
    if (!okno()) okno() = new FormZestawienieASF14dziki(g().OknoGlowne);
    return okno();
}

bool FormZestawienieASF14dziki::zaladowany() { return !okno().isNull(); }

void FormZestawienieASF14dziki::UstawDrukarke(Drukarka d) { drukarka() = std::move(d); }

bool FormZestawienieASF14dziki::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormZestawienieASF14dziki::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
}

void FormZestawienieASF14dziki::ustawPowiat() {
    ui->LabIDPIW->setText(EtykietaGlowna(QStringLiteral("LabelKodPiw")));
    try {
        ui->ComboPIW->clear();
        ui->ComboPIW->addItem(MiastoPIW(ui->LabIDPIW->text()));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiat"));
    }
}

void FormZestawienieASF14dziki::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    ustawPowiat();
    g().InicjujOkno = false;
}

void FormZestawienieASF14dziki::data(bool od) {
    QLineEdit* pole = od ? ui->MebOd : ui->MebDo;
    QPushButton* przycisk = od ? ui->ComDatOd : ui->ComDatDo;
    FormKalendarz1* kal = FormKalendarz1::instancja();
    kal->move(mapToGlobal(QPoint(ui->Frame1->x() + pole->x(), ui->Frame1->y() + przycisk->y() + 2 * przycisk->height())));
    QString tekst = pole->text();
    const QDate d = PokazKalendarz1(tekst, QString());
    if (d.isValid()) pole->setText(d.toString(FormatDatyKrotki()));
}

void FormZestawienieASF14dziki::drukuj() {
    const struct Koniec {
        FormZestawienieASF14dziki* o;
        ~Koniec() { o->ui->FrameCzekaj->hide(); }
    } koniec{this};
    try {
        const auto od = CzytajDate(ui->MebOd->text());
        const auto do_ = CzytajDate(ui->MebDo->text());
        if (!od || !do_) throw BladTypu();
        if (*od > *do_) {
            PokazKomunikat(QStringLiteral("Nieprawidłowy zakres dat! Popraw!"), QStringLiteral("Data"), msg::Icon::Warning);
            return;
        }
        db::Klepsydra klepsydra;
        ui->FrameCzekaj->show();
        QApplication::processEvents();
        const OkresDzikow okres{EtykietaGlowna(QStringLiteral("LabelKodPiw")), ui->LabKierunek->text(), *od, *do_};
        const sql::Database& robot = g().BazaRobot;
        const RaportDzikow r = ui->OptSzczegolDodWat->isChecked() ? RaportDzikow::SzczegolDodWat
                               : ui->OptWynikBrak->isChecked()    ? RaportDzikow::WynikBrak
                                                                  : RaportDzikow::Odstrzelone;
        DrukDzikow d = OpisDrukuDzikow(r, okres.rodzaj, ui->MebOd->text(), ui->MebDo->text());
        // A builder's error is shown and the printout goes on with what it gathered.
        const auto buduj = [](const std::function<void()>& krok) {
            try {
                krok();
            } catch (const Blad&) {
                PokazBlad(QStringLiteral("Powiadom programistę!"));
            }
        };
        const QString naglowek2 = r == RaportDzikow::WynikBrak ? QStringLiteral("Współrzędne") : QString();
        WpiszNaglowki(d.naglowek, naglowek2, QString(), QString(), QString(), QString(), QString(), QString());
        if (r == RaportDzikow::Odstrzelone) {
            buduj([&] { CzyscTabele(robot, QStringLiteral("ProbkaASF14"), false); });
            buduj([&] { PrzedDrDzikiOdstrzelone(robot, okres); });
        } else {
            buduj([&] { CzyscTabeleDziki(robot); });
            buduj([&] {
                if (r == RaportDzikow::SzczegolDodWat) PrzedDrDzikiSzczegolDodWat(robot, okres);
                else PrzedDrDzikiWynikBrak(robot, okres);
            });
            if (r == RaportDzikow::WynikBrak && !robot.first(QStringLiteral("SELECT 1 FROM SerWynik"))) {
                PokazInfo(BrakDanych, QStringLiteral("INFORMACJA"));
                return;
            }
        }
        if (drukarka()) drukarka()(d.raport);
        else report::Reports(g().KatalogRaporty).preview(d.raport, robot, this);
    } catch (const Blad& b) {
        ui->FrameCzekaj->hide();
        if (b.numer == BrakDanychWydruku) PokazInfo(BrakDanych, QStringLiteral("INFORMACJA"));
        else PokazBlad(QStringLiteral("Zestawienie"));
    }
}

}  // namespace tavrel::asf
