/*
 * Runs the serology summaries window: it shows the filters that suit the chosen report and hands
 * their values to the shared base OknoZestawienia. The constructor wires the controls and loads
 * the lists, and the first activation or showing then sets the starting ticks. Clicking a report's
 * radio button goes through pokaz(), and what that leaves visible or ticked decides what filtry()
 * later returns. The test's result column travels by way of a label, which kolumnaWyniku() writes
 * and przedDrukiem() reads.
 */
#include "programmes/serology/summaries/FormZestawienieSer.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "db/maszyneria.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/serology/summaries/zestawienia_ser.h"
#include "ui_FormZestawienieSer.h"

#include <QPointer>

namespace tavrel::serologia {

using namespace zestawienia;

namespace {
// A QPointer turns null by itself when the window is destroyed, so instancja() then creates a new
// window instead of returning a dangling pointer.
QPointer<FormZestawienieSer>& okno() {
    static QPointer<FormZestawienieSer> o;
    return o;
}
}  // namespace

FormZestawienieSer::FormZestawienieSer(QWidget* rodzic)
    : OknoZestawienia(rodzic, QStringLiteral("Ser")), ui(std::make_unique<Ui::FormZestawienieSer>()) {
    ui->setupUi(this);
    // The controls exist only after setupUi(), so they can be handed to the base class no earlier
    // than here.
    polacz({ui->MebOd, ui->MebDo, ui->TextKodPIW, ui->TextNrGospod, ui->ComDatOd, ui->ComDatDo, ui->ComUzMiejscowosc,
            ui->ComDrukuj, ui->ComAnuluj, ui->ComboGatunek, ui->ComboMiejscowosc, ui->ComboPIW, ui->ComboRokAllOd,
            ui->ComboRokAllDo, ui->LabIDPIW, ui->LabelNazPowiat, ui->FrameCzekaj, ui->Frame1});
    ui->ComboBad->addItems(TestySerologii());
    ui->ComboBad->setEditText(QStringLiteral("EBB"));
    connect(ui->ComboBad, &QComboBox::currentTextChanged, this, &FormZestawienieSer::kolumnaWyniku);
    connect(ui->OptIloscGatunek, &QRadioButton::clicked, this, [this] { pokaz(false, false, true, true); });
    for (QRadioButton* r : {ui->OptWiek, ui->OptWiekZw})
        connect(r, &QRadioButton::clicked, this, [this] { pokaz(true, false, true, true); });
    for (QRadioButton* r : {ui->OptZbiorczy, ui->OptSzczegolDodWat})
        connect(r, &QRadioButton::clicked, this, [this] {
            pokaz(true, true, true, true);
            // The label is worked out again here, so that it agrees with the test box that has
            // just been shown.
            kolumnaWyniku();
        });
    connect(ui->OptWynikBrak, &QRadioButton::clicked, this, [this] { pokaz(true, false, false, false); });
    for (QRadioButton* r : {ui->OptPowtKolczyki, ui->OptPowtSiedzibyStad})
        connect(r, &QRadioButton::clicked, this, [this] { pokaz(false, false, false, false); });
    // Loading comes after the connections, so changes it makes to the test box already reach
    // kolumnaWyniku().
    ladowanie();
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui class to delete
// it and the header only declares that class.
FormZestawienieSer::~FormZestawienieSer() = default;

FormZestawienieSer* FormZestawienieSer::instancja() {
    if (!okno()) okno() = NoweOkno<FormZestawienieSer>(g().OknoGlowne);
    return okno();
}

bool FormZestawienieSer::zaladowany() { return !okno().isNull(); }

void FormZestawienieSer::ladowanie() {
    db::Klepsydra klepsydra;
    WypelnijCombo(ui->ComboBad, g().BazaStale, QStringLiteral("CHOROBA"), QStringLiteral("KodChoroba"), QString(), QString(),
                  QString());
    wypelnijGatunki();
    ui->ComboMiejscowosc->setEditText(QStringLiteral("wszystkie"));
    ui->ComboBad->setEditText(QStringLiteral("EBB"));
    ui->TextNrGospod->clear();
    ustawPowiat();
    // Called directly as well as through the signal: setting "EBB" over an existing "EBB" changes
    // no text and so emits nothing.
    kolumnaWyniku();
}

bool FormZestawienieSer::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return OknoZestawienia::event(e);
}

void FormZestawienieSer::showEvent(QShowEvent* e) {
    OknoZestawienia::showEvent(e);
    pierwszaAktywacja();
}

void FormZestawienieSer::pierwszaAktywacja() {
    // Both event() and showEvent() lead here, and wez() decides whether the call goes on. Without
    // this guard each activation would reset the ticks the user had made.
    if (!ustawienie_.wez()) return;
    ui->OptNadajaceAll->setChecked(true);
    for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPoPoronieniu, ui->CheckWyjasniajace, ui->CheckCzystopis}) c->setChecked(false);
    ustawPowiat();
    wypelnijLata();
}

// The four switches cover the test box, the species, locality and herd filters, the two batch
// flags, and the explanatory-tests box. Hiding works differently for each group, because filtry()
// skips hidden text filters but reads the check boxes whether visible or not.
void FormZestawienieSer::pokaz(bool badanie, bool filtry, bool flagi, bool wyjasniajace) {
    for (QWidget* w : {static_cast<QWidget*>(ui->ComboBad), static_cast<QWidget*>(ui->LabBadanie)}) w->setVisible(badanie);
    for (QWidget* w : {static_cast<QWidget*>(ui->ComboGatunek), static_cast<QWidget*>(ui->LabGatunek),
                       static_cast<QWidget*>(ui->ComboMiejscowosc), static_cast<QWidget*>(ui->ComUzMiejscowosc),
                       static_cast<QWidget*>(ui->LabMiejscowosc), static_cast<QWidget*>(ui->TextNrGospod),
                       static_cast<QWidget*>(ui->LabNrGospod)})
        w->setVisible(filtry);
    for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPoPoronieniu}) {
        // Unticking is what stops a hidden flag from filtering. The tick is not restored when the
        // box is shown again.
        if (!flagi) c->setChecked(false);
        c->setVisible(flagi);
    }
    // A hidden explanatory-tests box keeps its tick, which still filters.
    ui->CheckWyjasniajace->setVisible(wyjasniajace);
}

void FormZestawienieSer::kolumnaWyniku() {
    try {
        ui->LabKolZWynik->setText(WynikChoroby(ui->ComboBad->currentText()));
    } catch (const Blad&) {
        // The word "brak" is passed on as the column name if a report is started, and the column
        // lookup in the report then throws unless the table has a column of that name.
        ui->LabKolZWynik->setText(QStringLiteral("brak"));
    }
}

Filtry FormZestawienieSer::filtry() const {
    Filtry f;
    f.powiat = ui->LabIDPIW->text();
    f.kodAktywny = kodAktywny();
    f.naUzdrowieniu = ui->CheckNaUzdr->isChecked();
    f.poPoronieniu = ui->CheckPoPoronieniu->isChecked();
    f.wyjasniajace = ui->CheckWyjasniajace->isChecked();
    f.czystopis = ui->CheckCzystopis->isChecked();
    f.stan = ui->OptNadajaceTak->isChecked()   ? Filtry::Stan::Nadajace
             : ui->OptNadajaceNie->isChecked() ? Filtry::Stan::NieNadajace
                                               : Filtry::Stan::Wszystkie;
    // isHidden() reports only a control hidden in its own right. isVisible() would also be false
    // while the whole window is hidden, and the filter would be lost.
    if (!ui->ComboGatunek->isHidden()) f.gatunek = ui->ComboGatunek->currentText();
    if (!ui->ComboMiejscowosc->isHidden()) f.miejscowosc = ui->ComboMiejscowosc->currentText();
    if (!ui->TextNrGospod->isHidden()) f.nrGospod = ui->TextNrGospod->text();
    return f;
}

QString FormZestawienieSer::opcja() const {
    // The object name of the checked button identifies the report and must equal the nazwa of an
    // entry in OpcjeZestawieniaSer(). With no button checked the result is empty.
    for (QRadioButton* r : ui->Frame2->findChildren<QRadioButton*>())
        if (r->isChecked()) return r->objectName();
    return {};
}

const QList<Opcja>& FormZestawienieSer::opcje() const { return OpcjeZestawieniaSer(); }

bool FormZestawienieSer::przedDrukiem(Zadanie& z) {
    if (ui->ComboBad->currentText() == QLatin1String("Auj")) {
        PokazInfo(QStringLiteral("Raporty dotyczące Aujeszky należy wykonać w menu Raporty -> Aujeszky -> Zestawienia!"),
                  QStringLiteral("INFORMACJA"));
        return false;
    }
    // The task receives its test and result column only on this path; a refused print leaves both
    // as they were.
    z.kodBadania = ui->ComboBad->currentText();
    z.kolumnaWyniku = ui->LabKolZWynik->text();
    return true;
}

void FormZestawienieSer::poOdmowie(PowodOdmowy o) {
    if (o == PowodOdmowy::Badanie) ui->ComboBad->setFocus();
}

}  // namespace tavrel::serologia
