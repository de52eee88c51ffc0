/*
 * Connects the tuberculosis summary window to the shared report window: the constructor hands over
 * the widgets and sets the defaults, and filtry(), opcja() and opcje() then tell the base what was
 * chosen and which reports exist. Setup that depends on the active district code waits until the
 * window is shown or activated. The visibility of a filter is state that counts, because a hidden
 * filter is left out of the request.
 */
#include "programmes/tuberculosis/summaries/FormZestawienieGr.h"

#include "core/globals.h"
#include "db/maszyneria.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/tuberculosis/summaries/zestawienia_gr.h"
#include "ui_FormZestawienieGr.h"

#include <QPointer>

namespace tavrel::gruzlica {

using namespace zestawienia;

namespace {
// The pointer turns null by itself when the window is destroyed, so instancja() then makes a new
// window and zaladowany() answers false.
QPointer<FormZestawienieGr>& okno() {
    static QPointer<FormZestawienieGr> o;
    return o;
}
}  // namespace

FormZestawienieGr::FormZestawienieGr(QWidget* rodzic)
    : OknoZestawienia(rodzic, QStringLiteral("G")), ui(std::make_unique<Ui::FormZestawienieGr>()) {
    ui->setupUi(this);
    // The widgets exist only after setupUi, so the base class can't be given them in its own
    // constructor.
    polacz({ui->MebOd, ui->MebDo, ui->TextKodPIW, ui->TextNrGospod, ui->ComDatOd, ui->ComDatDo, ui->ComUzMiejscowosc,
            ui->ComDrukuj, ui->ComAnuluj, ui->ComboGatunek, ui->ComboMiejscowosc, ui->ComboPIW, ui->ComboRokAllOd,
            ui->ComboRokAllDo, ui->LabIDPIW, ui->LabelNazPowiat, ui->FrameCzekaj, ui->Frame1});
    for (QRadioButton* r : {ui->OptIloscStad, ui->OptSzczegolDodWat})
        connect(r, &QRadioButton::clicked, this, [this] { pokazFiltry(true); });
    // The collective report goes through kinds 1 to 3 by itself, so choosing it puts the kind of
    // test back to all.
    connect(ui->OptZbiorczy, &QRadioButton::clicked, this, [this] {
        pokazFiltry(true);
        ui->OptBadAll->setChecked(true);
    });
    for (QRadioButton* r : {ui->OptWiek, ui->OptWiekZw})
        connect(r, &QRadioButton::clicked, this, [this] { pokazFiltry(false); });
    ladowanie();
}

FormZestawienieGr::~FormZestawienieGr() = default;

FormZestawienieGr* FormZestawienieGr::instancja() {
    if (!okno()) okno() = NoweOkno<FormZestawienieGr>(g().OknoGlowne);
    return okno();
}

bool FormZestawienieGr::zaladowany() { return !okno().isNull(); }

void FormZestawienieGr::ladowanie() {
    db::Klepsydra klepsydra;
    wypelnijGatunki();
    ui->CheckNaUzdr->setChecked(false);
    ui->OptBadAll->setChecked(true);
    ui->TextNrGospod->clear();
    ustawPowiat();
    ui->ComboMiejscowosc->setEditText(QStringLiteral("wszystkie"));
}

bool FormZestawienieGr::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return OknoZestawienia::event(e);
}

void FormZestawienieGr::showEvent(QShowEvent* e) {
    OknoZestawienia::showEvent(e);
    pierwszaAktywacja();
}

void FormZestawienieGr::pierwszaAktywacja() {
    // Both event() and showEvent() lead here, so this guard decides whether the setup runs or an
    // activation leaves the fields alone.
    if (!ustawienie_.wez()) return;
    ustawPowiat();
    ui->OptPowtKolczyki->setVisible(true);
    wypelnijLata();
    const QString kod = kodAktywny();
    // A code such as "3005" shows the history option with its two year boxes and hides the
    // tuberculin report; "1415" does the reverse, and "2001" hides both.
    const bool w30 = kod.startsWith(QLatin1String("30"));
    for (QWidget* w : {static_cast<QWidget*>(ui->OptHistoriaSiedzibaAll), static_cast<QWidget*>(ui->ComboRokAllOd),
                       static_cast<QWidget*>(ui->LabelDo), static_cast<QWidget*>(ui->ComboRokAllDo)})
        w->setVisible(w30);
    ui->OptIloscBoviAvi->setVisible(kod == QLatin1String("1415"));
}

void FormZestawienieGr::pokazFiltry(bool widoczne) {
    for (QWidget* w : {static_cast<QWidget*>(ui->ComboGatunek), static_cast<QWidget*>(ui->LabGatunek),
                       static_cast<QWidget*>(ui->ComboMiejscowosc), static_cast<QWidget*>(ui->LabMiejscowosc),
                       static_cast<QWidget*>(ui->TextNrGospod), static_cast<QWidget*>(ui->LabNrGospod)})
        w->setVisible(widoczne);
}

Filtry FormZestawienieGr::filtry() const {
    Filtry f;
    f.powiat = ui->LabIDPIW->text();
    f.kodAktywny = kodAktywny();
    f.naUzdrowieniu = ui->CheckNaUzdr->isChecked();
    f.rodzajBadania = ui->OptBad1->isChecked()   ? QStringLiteral("1")
                      : ui->OptBad2->isChecked() ? QStringLiteral("2")
                      : ui->OptBad3->isChecked() ? QStringLiteral("3")
                                                 : QString();
    // isHidden() tells of the widget's own hiding, whereas isVisible() would also be false while
    // the window itself is not on screen. Text left in a filter before an age report was chosen
    // thus doesn't narrow that report.
    if (!ui->ComboGatunek->isHidden()) f.gatunek = ui->ComboGatunek->currentText();
    if (!ui->ComboMiejscowosc->isHidden()) f.miejscowosc = ui->ComboMiejscowosc->currentText();
    if (!ui->TextNrGospod->isHidden()) f.nrGospod = ui->TextNrGospod->text();
    return f;
}

// The object name is what identifies a report: OptWiek here is the nazwa "OptWiek" in
// OpcjeZestawieniaGr(), so a button and its option have to be renamed together. Empty when no
// button of the frame is checked.
QString FormZestawienieGr::opcja() const {
    for (QRadioButton* r : ui->Frame2->findChildren<QRadioButton*>())
        if (r->isChecked()) return r->objectName();
    return {};
}

const QList<Opcja>& FormZestawienieGr::opcje() const { return OpcjeZestawieniaGr(); }

}  // namespace tavrel::gruzlica
