/*
 * Takes the rate, the vet and the period of a vaccination settlement and leads on to the
 * settlement list. Showing the window runs the set-up if an opening asked for it. OK validates the
 * boxes, collects the month's data into the working database and then shows the list modally. The
 * boxes are the shared state: WarunkiRozliczeniaSzczep reads them from the single instance, so
 * they must keep their values while later windows are open.
 */
#include "programmes/vaccination/billing/FormModLiczSzczepStawki.h"

#include "core/globals.h"
#include "core/pickers.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/okno_edytora.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/vaccination/billing/FormModLiczSzczep.h"
#include "programmes/vaccination/billing/rozliczenie_szczep.h"
#include "programmes/vaccination/billing/warunki_szczep.h"
#include "ui_FormModLiczSzczepStawki.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QGuiApplication>
#include <QPointer>

namespace tavrel::rozliczenia::szczep {

namespace {

const QString Tytul = QStringLiteral("Moduł rozliczeniowy");

}  // namespace

FormModLiczSzczepStawki::FormModLiczSzczepStawki(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormModLiczSzczepStawki>()) {
    // Everything below uses widgets that setupUi creates, so it has to run first.
    ui->setupUi(this);
    ui->TextModTyp->setText(KluczStawkiSzczep);
    PolaczZapis(ui->ComZapiszStawki, this, [this] { ZapiszStawki(); });
    // A refused save names the rate by its box.
    PolaStawek(odczytane, KluczStawkiSzczep, ui->Text1sztAuj, nullptr, nullptr);
    // Hiding keeps the instance and its boxes; the next opening decides whether they are set up
    // afresh.
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormModLiczSzczepStawki::ok);
    connect(ui->ComDatOd, &QPushButton::clicked, this, [this] { WybierzDatePola(ui->MebOd, ui->ComDatOd); });
    connect(ui->ComDatDo, &QPushButton::clicked, this, [this] { WybierzDatePola(ui->MebDo, ui->ComDatDo); });
}

// Placed here because the Ui class is complete only in this unit, as the deletion by unique_ptr
// requires.
FormModLiczSzczepStawki::~FormModLiczSzczepStawki() = default;

FormModLiczSzczepStawki* FormModLiczSzczepStawki::instancja() { return JednoOkno<FormModLiczSzczepStawki>(); }

QString FormModLiczSzczepStawki::stawka() const { return ui->Text1sztAuj->text(); }
QString FormModLiczSzczepStawki::od() const { return ui->MebOd->text(); }
QString FormModLiczSzczepStawki::do_() const { return ui->MebDo->text(); }
QString FormModLiczSzczepStawki::lekarz() const { return ui->ComboLekarz->currentText(); }

// Gathers the boxes as they stand at the moment of the call. The braces fill the fields by
// position: rate, start, end, vet. The texts are as typed, with no check made here.
WarunkiSzczep WarunkiRozliczeniaSzczep() {
    const FormModLiczSzczepStawki* s = FormModLiczSzczepStawki::instancja();
    return {s->stawka(), s->od(), s->do_(), s->lekarz()};
}

void FormModLiczSzczepStawki::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A showing that no opening asked to set up leaves the rate, vet and period from the last
    // time.
    if (ustawienie_.zadane()) inicjuj();
}

void FormModLiczSzczepStawki::inicjuj() {
    try {
        ui->Text1sztAuj->setText(WczytajStawke(g().BazaStale, KluczStawkiSzczep, StawkaDomyslnaSzczep, &odczytane));
    } catch (const Blad&) {
        // The set-up stays due: the next showing tries it again.
        PokazBlad(Tytul);
        return;
    }
    WypelnijListeLekarzy();
    // Withdrawn last, once both the rate and the vet list are in place.
    ustawienie_.odwolaj();
}

void FormModLiczSzczepStawki::WypelnijListeLekarzy() {
    const sql::Database& robot = g().BazaRobot;
    // The month's vets are prepared before the count below looks at the table, limited to the
    // "Szczep" programme.
    PrzygotujLekarzy(robot, db::OkresRoboczy(), {QStringLiteral("Szczep")});
    SztucznyRuch(robot, QStringLiteral("LekarzTMP"));
    // With no vet in the table the box keeps the entries it had, and only the choice is set below.
    if (robot.scalar(QStringLiteral("SELECT count(*) FROM LekarzTMP")).toLongLong() > 0) {
        ui->ComboLekarz->clear();
        ui->ComboLekarz->addItem(WszyscyLekarze);
        WypelnijCombo(ui->ComboLekarz, robot, QStringLiteral("LekarzTMP"), QStringLiteral("Lekarz"), QString(), QString(),
                      WszyscyLekarze);
    }
    ui->ComboLekarz->setCurrentText(WszyscyLekarze);
}

// Shared by saving and OK, which pass their own wording. The refusal has already been shown when
// false comes back, so callers just stop.
bool FormModLiczSzczepStawki::sprawdzStawke(const QString& odmowa) {
    if (Stawka::czyStawka(ui->Text1sztAuj->text())) return true;
    // the rate refused comes back selected, to be typed over
    Odmowa o = OdmowaInformacja(0, odmowa, ui->Text1sztAuj->objectName(), wspolne::Informacja);
    o.zaznacz = true;
    PokazOdmowe(this, o);
    return false;
}

void FormModLiczSzczepStawki::ZapiszStawki() {
    if (!sprawdzStawke(QStringLiteral("Błędna stawka za szczepienia. Popraw!"))) return;
    try {
        ZapiszStawke(g().BazaStale, KluczStawkiSzczep, ui->Text1sztAuj->text());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Zapamiętanie stawki"));
    }
}

void FormModLiczSzczepStawki::ok() {
    db::Klepsydra k;
    try {
        const auto od = DataPola(ui->MebOd->text());
        const auto do_ = DataPola(ui->MebDo->text());
        // Both dates are dereferenced below, so nothing may go past this point unless both boxes
        // hold one.
        if (!od || !do_) throw BladTypu();
        // Read once, so the check of the period and the collection of data work on the same month.
        const db::Okres okres = db::OkresRoboczy();
        // The checks come before the collection, so a refused period or rate leaves the settlement
        // table as it was.
        if (!SprawdzOkres(*od, *do_, okres)) return;
        if (!sprawdzStawke(QStringLiteral("Błędna stawka. Popraw!"))) return;
        // A collection that failed has said why; the list would show a stale table.
        if (!PrzygotujDaneSzczep(g().BazaRobot, {okres, *od, *do_, ui->ComboLekarz->currentText()})) return;
        FormModLiczSzczep* lista = FormModLiczSzczep::instancja();
        // The request must be made before the list is shown, because the list acts on it in its
        // showEvent.
        lista->przygotujOtwarcie(true);
        lista->ustawOpis(QStringLiteral("DANE ZA OKRES OD ") + ui->MebOd->text() + QStringLiteral(" DO ") + ui->MebDo->text());
        // The wait cursor is taken off while the user works in the list and put back afterwards,
        // so the count of override cursors is again what k expects when it ends.
        QGuiApplication::restoreOverrideCursor();
        lista->setWindowState(lista->windowState() | Qt::WindowMaximized);
        PokazModalnie(lista);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } catch (const Blad&) {
        PokazBlad(Tytul);
    }
}

}  // namespace tavrel::rozliczenia::szczep
