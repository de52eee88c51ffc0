/*
 * Gives the yearly summaries windows their common behaviour and leaves the report and the sheet to
 * two virtual builders. A window calls polacz once its form is built; until then the control
 * pointers are null. Both output buttons take the same road: okres reads and checks the period,
 * the waiting frame covers the window's own builder, and the result goes on to the printer or the
 * file only when there is one. An error in these steps travels as a Blad to the button's handler,
 * which shows the box.
 */
#include "programmes/summaries/OknoZestawieniaRoczne.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "platform/data_wpisana.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/dateformat.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavrel::zestawienia {

namespace {

// One printer serves all windows of this class; while it is empty, drukuj opens the preview
// instead.
OknoZestawieniaRoczne::Drukarka& drukarkaRoczna() {
    static OknoZestawieniaRoczne::Drukarka d;
    return d;
}

// What the print control answers when a report has no rows to show.
constexpr int BrakDanychWydruku = 20534;

// The waiting frame and the hourglass for the length of a step.
struct Czekanie {
    QWidget* ramka;
    db::Klepsydra klepsydra;
    // Events are run here because the step that follows keeps the event loop waiting, and the
    // frame might otherwise not be painted before the step ended.
    explicit Czekanie(QWidget* r) : ramka(r) {
        ramka->show();
        QApplication::processEvents();
    }
    ~Czekanie() { ramka->hide(); }
};

}  // namespace

OknoZestawieniaRoczne::OknoZestawieniaRoczne(QWidget* rodzic) : QDialog(rodzic) {}

void OknoZestawieniaRoczne::UstawDrukarke(Drukarka d) { drukarkaRoczna() = std::move(d); }

void OknoZestawieniaRoczne::polacz(const Kontrolki& kontrolki) {
    k = kontrolki;
    k.FrameCzekaj->hide();
    k.ComboPIW->setEnabled(false);
    ustawPowiat();
    connect(k.ComDatOd, &QPushButton::clicked, this, [this] { data(true); });
    connect(k.ComDatDo, &QPushButton::clicked, this, [this] { data(false); });
    connect(k.ComDrukuj, &QPushButton::clicked, this, &OknoZestawieniaRoczne::drukuj);
    connect(k.ComToPlik, &QPushButton::clicked, this, &OknoZestawieniaRoczne::doPliku);
    connect(k.ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
}

QString OknoZestawieniaRoczne::kodAktywny() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }

bool OknoZestawieniaRoczne::buduj(const std::function<void()>& krok) {
    try {
        krok();
        return true;
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
        return false;
    }
}

bool OknoZestawieniaRoczne::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void OknoZestawieniaRoczne::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
}

void OknoZestawieniaRoczne::ustawPowiat() {
    k.LabIDPIW->setText(kodAktywny());
    try {
        k.ComboPIW->clear();
        k.ComboPIW->addItem(MiastoPIW(k.LabIDPIW->text()));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiat"));
    }
}

void OknoZestawieniaRoczne::pierwszaAktywacja() {
    // Showing and activating the window both lead here, and wez decides whether the district is
    // set up. The null test stands first, so before polacz the request is not even asked for.
    if (!k.LabIDPIW || !ustawienie_.wez()) return;
    ustawPowiat();
}

void OknoZestawieniaRoczne::data(bool od) {
    QLineEdit* pole = od ? k.MebOd : k.MebDo;
    QPushButton* przycisk = od ? k.ComDatOd : k.ComDatDo;
    FormKalendarz1* kal = FormKalendarz1::instancja();
    // The sum is a point in the window, which holds only while Frame1 is its direct child. With
    // the frame at (10, 20), the box at x 30 and the button at y 15 and 25 high, it gives (40,
    // 85).
    kal->move(mapToGlobal(QPoint(k.Frame1->x() + pole->x(), k.Frame1->y() + przycisk->y() + 2 * przycisk->height())));
    QString tekst = pole->text();
    const QDate d = PokazKalendarz1(tekst, QString());
    // An invalid answer leaves the box as it was.
    if (d.isValid()) pole->setText(d.toString(PodajFormatDaty()));
}

std::optional<std::pair<QDate, QDate>> OknoZestawieniaRoczne::okres(const QString& odmowa) const {
    const auto od = DataPola(k.MebOd->text());
    const auto do_ = DataPola(k.MebDo->text());
    if (!od || !do_) throw BladTypu();
    // Equal days pass and give a period of one day.
    if (*od > *do_) {
        PokazKomunikat(odmowa, QStringLiteral("Data"), msg::Icon::Warning);
        return std::nullopt;
    }
    return std::pair{*od, *do_};
}

void OknoZestawieniaRoczne::drukuj() {
    try {
        const auto o = okres(QStringLiteral("Nieprawidłowy zakres dat! Popraw!"));
        if (!o) return;
        // Held outside the block so that the frame and the hourglass are gone before the preview
        // opens; a printer that has been set is called while they still show.
        std::optional<report::Report> r;
        {
            Czekanie c(k.FrameCzekaj);
            r = przygotujDruk(o->first, o->second);
            if (!r) return;
            if (drukarkaRoczna()) drukarkaRoczna()(*r);
        }
        if (!drukarkaRoczna()) report::Reports(g().KatalogRaporty).preview(*r, g().BazaRobot, this);
    } catch (const Blad& b) {
        k.FrameCzekaj->hide();
        if (b.numer == BrakDanychWydruku)
            PokazInfo(QStringLiteral("Brak danych spełniających ustawione kryteria!"), QStringLiteral("INFORMACJA"));
        else PokazBlad(QStringLiteral("Zestawienie"));
    }
}

void OknoZestawieniaRoczne::doPliku() {
    // Declared outside the try so that it outlives the waiting frame: saving starts after the
    // frame is hidden.
    std::optional<wymiana::Arkusz> a;
    try {
        const auto o = okres(QStringLiteral("Źle ustawiony zakres dat! Popraw!"));
        if (!o) return;
        Czekanie c(k.FrameCzekaj);
        a = przygotujArkusz(o->first, o->second);
    } catch (const Blad&) {
        k.FrameCzekaj->hide();
        PokazBlad(QStringLiteral("Zestawienie"));
        return;
    }
    // A gathering that failed has said so and writes no file.
    if (a) wymiana::ZapiszArkusz(this, *a);
}

}  // namespace tavrel::zestawienia
